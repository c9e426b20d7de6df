// SPDX-License-Identifier: MIT
#include "app/controlview.h"

#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"
#include "platform/dialogunits.h"
#include "session/lessonsession.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The form template 8193, in dialog units.
constexpr QSize kFormSize(178, 163);
constexpr QRect kBackRect(67, 142, 50, 14);
constexpr QRect kForwardRect(121, 142, 50, 14);
constexpr QSize kMargin(7, 7); // around the controls
constexpr int kButtonGap = 4; // between the two buttons
// A multi-line edit box's tab stops: every 32 horizontal dialog units.
constexpr int kTabStop = 32;
// The focus marks: a button's dashed frame this far inside its edge, and a
// frame this wide around the text box while it has the focus.
constexpr int kFocusInset = 3;
constexpr int kTextFocusWidth = 2;

// A button of the pane that shows its keyboard focus by a dashed frame
// inside its edge, which the default button does not have: the style marks
// the default button and a focused one alike.
class CPaneButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(CControlView::FocusMarkColor(palette()), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }
};

bool IsEnterKey(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

CControlView::CControlView(QWidget *parent)
    : QWidget(parent)
{
    setFont(platform::DialogFont());
    setAutoFillBackground(true);

    m_editText = new QPlainTextEdit(this);
    m_editText->setObjectName(QStringLiteral("lessonText"));
    m_editText->setReadOnly(true);
    m_editText->setAccessibleName(QStringLiteral("Lesson text"));
    m_editText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_editText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editText->setTabChangesFocus(true);
    m_editText->setFocusPolicy(Qt::StrongFocus);

    m_btnBack = new CPaneButton(QStringLiteral("< &Back"), this);
    m_btnBack->setObjectName(QStringLiteral("backButton"));
    m_btnBack->setAutoDefault(false);
    // Alt+W: Alt+F belongs to the File menu. Two owners of one mnemonic
    // would share its presses, the menu opening only every other time.
    m_btnForward = new CPaneButton(QStringLiteral("For&ward >"), this);
    m_btnForward->setObjectName(QStringLiteral("forwardButton"));
    m_btnForward->setAutoDefault(false);
    m_btnForward->setDefault(true);

    for (QWidget *child : { static_cast<QWidget *>(m_editText), m_editText->viewport(),
             static_cast<QWidget *>(m_btnBack), static_cast<QWidget *>(m_btnForward) })
        child->installEventFilter(this);
    connect(m_btnBack, &QPushButton::clicked, this, &CControlView::OnBack);
    connect(m_btnForward, &QPushButton::clicked, this, &CControlView::OnForward);

    // The buttons start disabled, as their flags say, until a screen is shown.
    m_btnBack->setEnabled(false);
    m_btnForward->setEnabled(false);
    LayOut();
}

CControlView::~CControlView() = default;

void CControlView::OnInitialUpdate(CLessonSession *pSession)
{
    if (m_pSession)
        disconnect(m_pSession, nullptr, this, nullptr);
    m_editText->setPlainText(m_strText);
    m_pSession = pSession;
    if (m_pSession)
        connect(m_pSession, &CLessonSession::screenShown, this, &CControlView::ShowScreen);
    LayOut();
    ShowScreen(m_pSession ? m_pSession->Screen() : 0);
}

QString CControlView::ContinueHint()
{
    return QStringLiteral("Welcome back! To go on where you left off last time, choose "
                          "Go > Continue where I left off.");
}

void CControlView::LayOut()
{
    const platform::DialogUnits units(font());
    m_formSize = units.SizeToPixels(kFormSize.width(), kFormSize.height());
    setMinimumSize(m_formSize);
    m_editText->setTabStopDistance(units.ToPixelsX(kTabStop));

    // Margins of 7 units, 4 units between the buttons, the buttons at the
    // bottom right, the text box above them.
    const QSize back
        = units.ToPixels(kBackRect.x(), kBackRect.y(), kBackRect.width(), kBackRect.height())
              .size();
    const QSize forward = units
                              .ToPixels(kForwardRect.x(), kForwardRect.y(), kForwardRect.width(),
                                  kForwardRect.height())
                              .size();
    const QSize margin = units.SizeToPixels(kMargin.width(), kMargin.height());
    const int gap = units.ToPixelsX(kButtonGap);
    const QRect c = rect();
    m_editText->setGeometry(margin.width(), margin.height(), c.width() - 2 * margin.width(),
        c.height() - 2 * margin.height() - back.height());
    const int top = c.height() - forward.height() - margin.height();
    m_btnForward->setGeometry(
        c.width() - forward.width() - margin.width(), top, forward.width(), forward.height());
    m_btnBack->setGeometry(c.width() - back.width() - forward.width() - gap - margin.width(), top,
        back.width(), back.height());
}

void CControlView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void CControlView::ShowScreen(int n)
{
    if (IsScreen(n)) {
        const ScreenFacts &facts = Screen(n);
        m_bBackEnabled = facts.bBack ? 1 : 0;
        m_btnBack->setEnabled(m_bBackEnabled != 0);
        // The button goes on wherever Forward leads to another screen: every
        // screen but the final one.
        m_bForwardEnabled = facts.nNext != n ? 1 : 0;
        m_btnForward->setEnabled(m_bForwardEnabled != 0);
        if (m_pSession) {
            m_strText = m_pSession->Document().m_screens[n].m_strText;
            // The screen files break lines with CR LF; the box wants LF.
            QString shown = m_strText;
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // The same text again (the screen after a failed check) stays
            // where the student scrolled it, the data table in view; a new
            // text starts at its top.
            if (m_editText->toPlainText() != shown)
                m_editText->setPlainText(shown);
            if (n == 0 && m_pSession->ShowsContinueHint())
                m_editText->appendPlainText(u'\n' + ContinueHint());
        }
    }
}

bool CControlView::PressDefaultButton()
{
    // Enter presses the button that has the focus, or else the default
    // button, Forward; a disabled button takes no press.
    QPushButton *button = m_btnBack->hasFocus() ? m_btnBack : m_btnForward;
    if (button->isEnabled())
        button->click();
    return true;
}

QColor CControlView::FocusMarkColor(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Highlight);
}

QRect CControlView::TextFocusFrame() const
{
    const int w = kTextFocusWidth;
    return m_editText->geometry().adjusted(-w, -w, w, w);
}

void CControlView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The text box's own frame shows no focus: a frame around it does.
    if (!m_editText->hasFocus())
        return;
    QPainter painter(this);
    const QRect outer = TextFocusFrame();
    const QColor colour = FocusMarkColor(palette());
    const int w = kTextFocusWidth;
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), colour);
    painter.fillRect(QRect(outer.left(), outer.top(), w, outer.height()), colour);
    painter.fillRect(QRect(outer.right() - w + 1, outer.top(), w, outer.height()), colour);
}

bool CControlView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editText
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update(TextFocusFrame());
    if (event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent *>(event)))
        return PressDefaultButton();
    return QWidget::eventFilter(watched, event);
}

void CControlView::keyPressEvent(QKeyEvent *event)
{
    if (IsEnterKey(event)) {
        PressDefaultButton();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CControlView::OnBack()
{
    if (m_pSession)
        m_pSession->Back();
}

void CControlView::OnForward()
{
    if (m_pSession)
        m_pSession->Forward();
}
