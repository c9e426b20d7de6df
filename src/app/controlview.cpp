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
class PaneButton : public QPushButton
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
        painter.setPen(QPen(ControlView::focusMarkColor(palette()), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }
};

// The average width of a character of the font: that of the 52 letters of
// the alphabet.
double averageCharacterWidth(const QFont &font)
{
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(
               QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
        / 52.0;
}

bool isEnterKey(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

ControlView::ControlView(QWidget *parent)
    : QWidget(parent)
{
    setFont(platform::dialogFont());
    setAutoFillBackground(true);

    m_textBox = new QPlainTextEdit(this);
    m_textBox->setObjectName(QStringLiteral("lessonText"));
    m_textBox->setReadOnly(true);
    m_textBox->setAccessibleName(tr("Lesson text"));
    m_textBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBox->setTabChangesFocus(true);
    m_textBox->setFocusPolicy(Qt::StrongFocus);

    m_backButton = new PaneButton(tr("< &Back"), this);
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_backButton->setAutoDefault(false);
    // Alt+W: Alt+F belongs to the File menu. Two owners of one mnemonic
    // would share its presses, the menu opening only every other time.
    m_forwardButton = new PaneButton(tr("For&ward >"), this);
    m_forwardButton->setObjectName(QStringLiteral("forwardButton"));
    m_forwardButton->setAutoDefault(false);
    m_forwardButton->setDefault(true);

    for (QWidget *child : { static_cast<QWidget *>(m_textBox), m_textBox->viewport(),
             static_cast<QWidget *>(m_backButton), static_cast<QWidget *>(m_forwardButton) })
        child->installEventFilter(this);
    connect(m_backButton, &QPushButton::clicked, this, &ControlView::back);
    connect(m_forwardButton, &QPushButton::clicked, this, &ControlView::forward);

    // The buttons start disabled, as their flags say, until a screen is shown.
    m_backButton->setEnabled(false);
    m_forwardButton->setEnabled(false);
    layOut();
}

ControlView::~ControlView() = default;

void ControlView::initialUpdate(LessonSession *session)
{
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_textBox->setPlainText(m_text);
    m_session = session;
    if (m_session)
        connect(m_session, &LessonSession::screenShown, this, &ControlView::showScreen);
    showScreen(m_session ? m_session->screen() : 0);
}

QString ControlView::continueHint()
{
    return tr("Welcome back! To go on where you left off last time, choose "
              "Go > Continue where I left off.");
}

void ControlView::layOut()
{
    // The text box above, taking the height; beneath it the buttons at the
    // right, Forward last.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_backButton);
    buttons->addWidget(m_forwardButton);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_textBox, 1);
    column->addLayout(buttons);

    const double character = averageCharacterWidth(font());
    const int frame
        = 2 * m_textBox->frameWidth() + 2 * int(m_textBox->document()->documentMargin());
    m_textBox->setMinimumSize(int(std::ceil(kTextWidthInCharacters * character)) + frame,
        kTextHeightInLines * QFontMetrics(font()).lineSpacing() + frame);
    m_textBox->setTabStopDistance(kTabStopInCharacters * character);
}

QSize ControlView::formSize() const
{
    return layout() ? layout()->minimumSize() : minimumSize();
}

void ControlView::showScreen(int n)
{
    if (isScreen(n)) {
        const ScreenFacts &facts = factsOfScreen(n);
        m_backEnabled = facts.back;
        m_backButton->setEnabled(m_backEnabled);
        // The button goes on wherever Forward leads to another screen: every
        // screen but the final one.
        m_forwardEnabled = facts.next != n;
        m_forwardButton->setEnabled(m_forwardEnabled);
        if (m_session) {
            m_text = m_session->document().screens()[n].m_text;
            // The screen files break lines with CR LF; the box wants LF.
            QString shown = m_text;
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // The same text again (the screen after a failed check) stays
            // where the student scrolled it, the data table in view; a new
            // text starts at its top.
            if (m_textBox->toPlainText() != shown)
                m_textBox->setPlainText(shown);
            if (n == 0 && m_session->showsContinueHint())
                m_textBox->appendPlainText(u'\n' + continueHint());
        }
    }
}

bool ControlView::pressDefaultButton()
{
    // Enter presses the button that has the focus, or else the default
    // button, Forward; a disabled button takes no press.
    QPushButton *button = m_backButton->hasFocus() ? m_backButton : m_forwardButton;
    if (button->isEnabled())
        button->click();
    return true;
}

QColor ControlView::focusMarkColor(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Highlight);
}

QRect ControlView::textFocusFrame() const
{
    const int w = kTextFocusWidth;
    return m_textBox->geometry().adjusted(-w, -w, w, w);
}

void ControlView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The text box's own frame shows no focus: a frame around it does.
    if (!m_textBox->hasFocus())
        return;
    QPainter painter(this);
    const QRect outer = textFocusFrame();
    const QColor colour = focusMarkColor(palette());
    const int w = kTextFocusWidth;
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), colour);
    painter.fillRect(QRect(outer.left(), outer.top(), w, outer.height()), colour);
    painter.fillRect(QRect(outer.right() - w + 1, outer.top(), w, outer.height()), colour);
}

bool ControlView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_textBox
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update(textFocusFrame());
    if (event->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent *>(event)))
        return pressDefaultButton();
    return QWidget::eventFilter(watched, event);
}

void ControlView::keyPressEvent(QKeyEvent *event)
{
    if (isEnterKey(event)) {
        pressDefaultButton();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ControlView::back()
{
    if (m_session)
        m_session->back();
}

void ControlView::forward()
{
    if (m_session)
        m_session->forward();
}
