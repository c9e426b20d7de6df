// SPDX-License-Identifier: MIT
#include "dialogs/dialogparts.h"

#include "platform/dialogfont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The context of this file's texts for translation.
struct DialogParts
{
    Q_DECLARE_TR_FUNCTIONS(DialogParts)
};

} // namespace

DialogText::DialogText(
    const QString &name, const QString &accessibleName, int widthChars, QWidget *parent)
    : QScrollArea(parent)
    , m_label(new QLabel)
    , m_widthChars(widthChars)
{
    setObjectName(name + QStringLiteral("Area"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The text lies on the dialog's own background, as printed text does.
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(false);
    m_label->setObjectName(name);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setTextInteractionFlags(Qt::NoTextInteraction);
    m_label->setAccessibleName(accessibleName);
    setWidget(m_label);
    setWidgetResizable(true);
    refit();
}

void DialogText::setText(const QString &strText)
{
    m_label->setText(strText);
    // A screen reader names the text by what it is ("Message", "Question")
    // and reads the text itself as its description.
    m_label->setAccessibleDescription(strText);
    refit();
}

QString DialogText::text() const
{
    return m_label->text();
}

int DialogText::textWidth() const
{
    return m_widthChars * fontMetrics().averageCharWidth();
}

int DialogText::textHeight() const
{
    return m_label->heightForWidth(textWidth());
}

void DialogText::setHeightLimit(int height)
{
    m_heightLimit = qMax(0, height);
    refit();
}

bool DialogText::scrolls() const
{
    return textHeight() > m_heightLimit;
}

void DialogText::refit()
{
    setVerticalScrollBarPolicy(scrolls() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    updateGeometry();
}

QSize DialogText::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const bool bScrolls = scrolls();
    const int bar = bScrolls ? verticalScrollBar()->sizeHint().width() : 0;
    const int height = bScrolls ? m_heightLimit : textHeight();
    return QSize(textWidth() + bar + frame, height + frame);
}

QSize DialogText::minimumSizeHint() const
{
    return sizeHint();
}

void DialogText::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refit();
}

namespace dialogparts {

namespace {

// Fits the dialog to the screen each time it is about to be shown (before
// QDialog centres it over its owner, at the size it will have), and gives the
// activation back to the owner's window when it closes.
class DialogWatcher : public QObject
{
public:
    explicit DialogWatcher(QDialog *pDialog)
        : QObject(pDialog)
        , m_dialog(pDialog)
    {
        pDialog->installEventFilter(this);
        connect(pDialog, &QDialog::finished, this, [this] { returnActivationToOwner(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dialog && event->type() == QEvent::Show && !event->spontaneous())
            fitDialogToScreen(m_dialog);
        return false;
    }

private:
    // The owner's window was active before the dialog took over: make it
    // active again, as the system does for a modal dialog's owner. A window
    // manager often does this by itself; on a bare X server (Xvfb, a kiosk)
    // the keyboard focus would otherwise fall back to the root window, and
    // no key would reach the program until the student clicked it.
    void returnActivationToOwner()
    {
        QWidget *owner = m_dialog->parentWidget() ? m_dialog->parentWidget()->window() : nullptr;
        if (!owner || !owner->isVisible() || QApplication::activeModalWidget())
            return;
        QWidget *active = QApplication::activeWindow();
        if (!active || active == m_dialog)
            owner->activateWindow();
    }

    QDialog *m_dialog;
};

// The room a window's caption and frame take beyond its client area, which
// the window manager adds only once the dialog is shown.
int frameAllowance(const QWidget *widget)
{
    return 2 * widget->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, widget);
}

QScreen *screenOf(const QWidget *pDialog)
{
    if (const QWidget *owner = pDialog->parentWidget())
        if (QScreen *pScreen = owner->window()->screen())
            return pScreen;
    return pDialog->screen() ? pDialog->screen() : QGuiApplication::primaryScreen();
}

QPushButton *addButton(
    QDialogButtonBox *box, const QString &strText, QDialogButtonBox::ButtonRole role)
{
    QPushButton *button = box->addButton(strText, role);
    // Enter presses the default button wherever the focus is.
    button->setAutoDefault(false);
    return button;
}

} // namespace

void setUpDialog(QDialog *pDialog, const QString &caption)
{
    pDialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    pDialog->setFont(platform::dialogFont());
    pDialog->setModal(true);
    pDialog->setWindowTitle(caption);
    new DialogWatcher(pDialog);
}

void fitDialogToScreen(QDialog *pDialog)
{
    QLayout *pLayout = pDialog->layout();
    if (!pLayout)
        return;
    // The dialog takes the size its layout asks for, and the student cannot
    // change it.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    const QList<DialogText *> texts = pDialog->findChildren<DialogText *>();
    for (DialogText *pText : texts)
        pText->setHeightLimit(QWIDGETSIZE_MAX);
    pLayout->activate();
    QScreen *pScreen = screenOf(pDialog);
    if (!pScreen)
        return;
    const int room = pScreen->availableGeometry().height() - frameAllowance(pDialog);
    int excess = pLayout->totalSizeHint().height() - room;
    // The texts give up what the dialog lacks, each keeping a line at least.
    for (DialogText *pText : texts) {
        if (excess <= 0)
            break;
        const int height = pText->textHeight();
        const int line = pText->fontMetrics().height();
        const int cut = qMin(excess, qMax(0, height - line));
        if (cut <= 0)
            continue;
        pText->setHeightLimit(height - cut);
        // The scroll bar now takes part of the width; the text keeps it.
        excess -= cut;
    }
    pLayout->activate();
}

QLabel *makeHeading(const QString &strText, QWidget *parent)
{
    auto *label = new QLabel(strText, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString headingName(const QString &heading)
{
    QString strName = heading;
    strName.remove(QLatin1Char('&'));
    if (strName.endsWith(QLatin1Char(':')))
        strName.chop(1);
    return strName;
}

QFrame *makeSeparator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QDialogButtonBox *makeOk(QDialog *pDialog)
{
    auto *box = new QDialogButtonBox(Qt::Horizontal, pDialog);
    QPushButton *ok = addButton(box, DialogParts::tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::accepted, pDialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, pDialog, &QDialog::reject);
    return box;
}

QDialogButtonBox *makeOkCancel(QDialog *pDialog)
{
    QDialogButtonBox *box = makeOk(pDialog);
    QPushButton *cancel = addButton(box, DialogParts::tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    return box;
}

QLineEdit *makeEdit(const QString &strName, QLabel *heading, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(strName);
    edit->setAccessibleName(headingName(heading->text()));
    heading->setBuddy(edit);
    return edit;
}

QRadioButton *addRadio(QButtonGroup *group, int index, const QString &strText,
    const QString &strName, const QString &groupName, QWidget *parent)
{
    // Auto-exclusive, as a radio button is by default: its group keeps the
    // choice single, and a screen reader hears a radio button (Qt names a
    // checkable button that is not auto-exclusive a check box).
    auto *radio = new QRadioButton(strText, parent);
    radio->setObjectName(strName);
    radio->setAccessibleDescription(groupName);
    // As wide as its circle and text, where a click takes it, and no wider.
    radio->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    group->addButton(radio, index);
    return radio;
}

DialogText *layOutQuestionWithChoices(QDialog *pDialog, int widthChars,
    const QString &choiceHeading, const QList<Choice> &choices, QButtonGroup *group)
{
    // The choices stand this many average characters in from the headings.
    constexpr int kIndentChars = 7;
    const QString question = DialogParts::tr("Question:");
    QLabel *questionHeading = makeHeading(question, pDialog);
    auto *pQuestion = new DialogText(
        QStringLiteral("questionText"), headingName(question), widthChars, pDialog);
    QLabel *pChoiceHeading = makeHeading(choiceHeading, pDialog);
    auto *pChoices = new QVBoxLayout;
    pChoices->setContentsMargins(kIndentChars * pDialog->fontMetrics().averageCharWidth(), 0, 0, 0);
    for (int i = 0; i < int(choices.size()); ++i)
        pChoices->addWidget(addRadio(
            group, i, choices[i].text, choices[i].name, headingName(choiceHeading), pDialog));

    auto *pLayout = new QVBoxLayout(pDialog);
    pLayout->addWidget(questionHeading);
    pLayout->addWidget(pQuestion);
    pLayout->addWidget(pChoiceHeading);
    pLayout->addLayout(pChoices);
    pLayout->addWidget(makeSeparator(pDialog));
    pLayout->addWidget(makeOkCancel(pDialog));
    return pQuestion;
}

int checkedIndex(const QButtonGroup *group)
{
    return group->checkedId();
}

void checkIndex(QButtonGroup *group, int index)
{
    // An exclusive group cannot uncheck its last checked button; lift the
    // rule while setting the state so that -1 clears the group.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(group->id(button) == index);
    group->setExclusive(true);
}

} // namespace dialogparts
