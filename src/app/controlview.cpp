// SPDX-License-Identifier: MIT
#include "app/controlview.h"

#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"
#include "platform/dialogfont.h"
#include "session/lessonsession.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <cmath>

namespace {

// The text box is at least this many average characters wide (which makes
// the pane about as wide as it has always been, and the graph pane beside it
// too) and this many lines high; its tab stops stand every eight characters.
constexpr int kTextWidthInCharacters = 41;
constexpr int kTextHeightInLines = 16;
constexpr int kTabStopInCharacters = 8;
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

// The average width of a character of the font: that of the 52 letters of
// the alphabet.
double AverageCharacterWidth(const QFont &font)
{
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(
               QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
        / 52.0;
}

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
    m_editText->setAccessibleName(tr("Lesson text"));
    m_editText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_editText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editText->setTabChangesFocus(true);
    m_editText->setFocusPolicy(Qt::StrongFocus);

    m_btnBack = new CPaneButton(tr("< &Back"), this);
    m_btnBack->setObjectName(QStringLiteral("backButton"));
    m_btnBack->setAutoDefault(false);
    // Alt+W: Alt+F belongs to the File menu. Two owners of one mnemonic
    // would share its presses, the menu opening only every other time.
    m_btnForward = new CPaneButton(tr("For&ward >"), this);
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
    ShowScreen(m_pSession ? m_pSession->Screen() : 0);
}

QString CControlView::ContinueHint()
{
    return tr("Welcome back! To go on where you left off last time, choose "
              "Go > Continue where I left off.");
}

void CControlView::LayOut()
{
    // The text box above, taking the height; beneath it the buttons at the
    // right, Forward last.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnBack);
    buttons->addWidget(m_btnForward);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_editText, 1);
    column->addLayout(buttons);

    const double character = AverageCharacterWidth(font());
    const int frame
        = 2 * m_editText->frameWidth() + 2 * int(m_editText->document()->documentMargin());
    m_editText->setMinimumSize(int(std::ceil(kTextWidthInCharacters * character)) + frame,
        kTextHeightInLines * QFontMetrics(font()).lineSpacing() + frame);
    m_editText->setTabStopDistance(kTabStopInCharacters * character);
}

QSize CControlView::FormSize() const
{
    return layout() ? layout()->minimumSize() : minimumSize();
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
