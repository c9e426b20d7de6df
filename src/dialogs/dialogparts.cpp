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

CDialogText::CDialogText(
    const QString &strName, const QString &strAccessibleName, int nWidthChars, QWidget *pParent)
    : QScrollArea(pParent)
    , m_pLabel(new QLabel)
    , m_nWidthChars(nWidthChars)
{
    setObjectName(strName + QStringLiteral("Area"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The text lies on the dialog's own background, as printed text does.
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(false);
    m_pLabel->setObjectName(strName);
    m_pLabel->setTextFormat(Qt::PlainText);
    m_pLabel->setWordWrap(true);
    m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    m_pLabel->setAccessibleName(strAccessibleName);
    setWidget(m_pLabel);
    setWidgetResizable(true);
    Refit();
}

void CDialogText::SetText(const QString &strText)
{
    m_pLabel->setText(strText);
    // A screen reader names the text by what it is ("Message", "Question")
    // and reads the text itself as its description.
    m_pLabel->setAccessibleDescription(strText);
    Refit();
}

QString CDialogText::Text() const
{
    return m_pLabel->text();
}

int CDialogText::TextWidth() const
{
    return m_nWidthChars * fontMetrics().averageCharWidth();
}

int CDialogText::TextHeight() const
{
    return m_pLabel->heightForWidth(TextWidth());
}

void CDialogText::SetHeightLimit(int nHeight)
{
    m_nHeightLimit = qMax(0, nHeight);
    Refit();
}

bool CDialogText::Scrolls() const
{
    return TextHeight() > m_nHeightLimit;
}

void CDialogText::Refit()
{
    setVerticalScrollBarPolicy(Scrolls() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    updateGeometry();
}

QSize CDialogText::sizeHint() const
{
    const int nFrame = 2 * frameWidth();
    const bool bScrolls = Scrolls();
    const int nBar = bScrolls ? verticalScrollBar()->sizeHint().width() : 0;
    const int nHeight = bScrolls ? m_nHeightLimit : TextHeight();
    return QSize(TextWidth() + nBar + nFrame, nHeight + nFrame);
}

QSize CDialogText::minimumSizeHint() const
{
    return sizeHint();
}

void CDialogText::changeEvent(QEvent *pEvent)
{
    QScrollArea::changeEvent(pEvent);
    if (pEvent->type() == QEvent::FontChange || pEvent->type() == QEvent::StyleChange)
        Refit();
}

namespace dialogparts {

namespace {

// Fits the dialog to the screen each time it is about to be shown (before
// QDialog centres it over its owner, at the size it will have), and gives the
// activation back to the owner's window when it closes.
class CDialogWatcher : public QObject
{
public:
    explicit CDialogWatcher(QDialog *pDialog)
        : QObject(pDialog)
        , m_pDialog(pDialog)
    {
        pDialog->installEventFilter(this);
        connect(pDialog, &QDialog::finished, this, [this] { ReturnActivationToOwner(); });
    }

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pWatched == m_pDialog && pEvent->type() == QEvent::Show && !pEvent->spontaneous())
            FitDialogToScreen(m_pDialog);
        return false;
    }

private:
    // The owner's window was active before the dialog took over: make it
    // active again, as the system does for a modal dialog's owner. A window
    // manager often does this by itself; on a bare X server (Xvfb, a kiosk)
    // the keyboard focus would otherwise fall back to the root window, and
    // no key would reach the program until the student clicked it.
    void ReturnActivationToOwner()
    {
        QWidget *pOwner = m_pDialog->parentWidget() ? m_pDialog->parentWidget()->window() : nullptr;
        if (!pOwner || !pOwner->isVisible() || QApplication::activeModalWidget())
            return;
        QWidget *pActive = QApplication::activeWindow();
        if (!pActive || pActive == m_pDialog)
            pOwner->activateWindow();
    }

    QDialog *m_pDialog;
};

// The room a window's caption and frame take beyond its client area, which
// the window manager adds only once the dialog is shown.
int FrameAllowance(const QWidget *pWidget)
{
    return 2 * pWidget->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, pWidget);
}

QScreen *ScreenOf(const QWidget *pDialog)
{
    if (const QWidget *pOwner = pDialog->parentWidget())
        if (QScreen *pScreen = pOwner->window()->screen())
            return pScreen;
    return pDialog->screen() ? pDialog->screen() : QGuiApplication::primaryScreen();
}

QPushButton *AddButton(
    QDialogButtonBox *pBox, const QString &strText, QDialogButtonBox::ButtonRole role)
{
    QPushButton *pButton = pBox->addButton(strText, role);
    // Enter presses the default button wherever the focus is.
    pButton->setAutoDefault(false);
    return pButton;
}

} // namespace

void SetUpDialog(QDialog *pDialog, const QString &strCaption)
{
    pDialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    pDialog->setFont(platform::DialogFont());
    pDialog->setModal(true);
    pDialog->setWindowTitle(strCaption);
    new CDialogWatcher(pDialog);
}

void FitDialogToScreen(QDialog *pDialog)
{
    QLayout *pLayout = pDialog->layout();
    if (!pLayout)
        return;
    // The dialog takes the size its layout asks for, and the student cannot
    // change it.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    const QList<CDialogText *> texts = pDialog->findChildren<CDialogText *>();
    for (CDialogText *pText : texts)
        pText->SetHeightLimit(QWIDGETSIZE_MAX);
    pLayout->activate();
    QScreen *pScreen = ScreenOf(pDialog);
    if (!pScreen)
        return;
    const int nRoom = pScreen->availableGeometry().height() - FrameAllowance(pDialog);
    int nExcess = pLayout->totalSizeHint().height() - nRoom;
    // The texts give up what the dialog lacks, each keeping a line at least.
    for (CDialogText *pText : texts) {
        if (nExcess <= 0)
            break;
        const int nHeight = pText->TextHeight();
        const int nLine = pText->fontMetrics().height();
        const int nCut = qMin(nExcess, qMax(0, nHeight - nLine));
        if (nCut <= 0)
            continue;
        pText->SetHeightLimit(nHeight - nCut);
        // The scroll bar now takes part of the width; the text keeps it.
        nExcess -= nCut;
    }
    pLayout->activate();
}

QLabel *MakeHeading(const QString &strText, QWidget *pParent)
{
    auto *pLabel = new QLabel(strText, pParent);
    pLabel->setTextFormat(Qt::PlainText);
    return pLabel;
}

QString HeadingName(const QString &strHeading)
{
    QString strName = strHeading;
    strName.remove(QLatin1Char('&'));
    if (strName.endsWith(QLatin1Char(':')))
        strName.chop(1);
    return strName;
}

QFrame *MakeSeparator(QWidget *pParent)
{
    auto *pLine = new QFrame(pParent);
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    return pLine;
}

QDialogButtonBox *MakeOk(QDialog *pDialog)
{
    auto *pBox = new QDialogButtonBox(Qt::Horizontal, pDialog);
    QPushButton *pOk = AddButton(pBox, DialogParts::tr("OK"), QDialogButtonBox::AcceptRole);
    pOk->setObjectName(QStringLiteral("okButton"));
    pOk->setDefault(true);
    QObject::connect(pBox, &QDialogButtonBox::accepted, pDialog, &QDialog::accept);
    QObject::connect(pBox, &QDialogButtonBox::rejected, pDialog, &QDialog::reject);
    return pBox;
}

QDialogButtonBox *MakeOkCancel(QDialog *pDialog)
{
    QDialogButtonBox *pBox = MakeOk(pDialog);
    QPushButton *pCancel = AddButton(pBox, DialogParts::tr("Cancel"), QDialogButtonBox::RejectRole);
    pCancel->setObjectName(QStringLiteral("cancelButton"));
    return pBox;
}

QLineEdit *MakeEdit(const QString &strName, QLabel *pHeading, QWidget *pParent)
{
    auto *pEdit = new QLineEdit(pParent);
    pEdit->setObjectName(strName);
    pEdit->setAccessibleName(HeadingName(pHeading->text()));
    pHeading->setBuddy(pEdit);
    return pEdit;
}

QRadioButton *AddRadio(QButtonGroup *pGroup, int nIndex, const QString &strText,
    const QString &strName, const QString &strGroupName, QWidget *pParent)
{
    // Auto-exclusive, as a radio button is by default: its group keeps the
    // choice single, and a screen reader hears a radio button (Qt names a
    // checkable button that is not auto-exclusive a check box).
    auto *pRadio = new QRadioButton(strText, pParent);
    pRadio->setObjectName(strName);
    pRadio->setAccessibleDescription(strGroupName);
    // As wide as its circle and text, where a click takes it, and no wider.
    pRadio->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pGroup->addButton(pRadio, nIndex);
    return pRadio;
}

CDialogText *LayOutQuestionWithChoices(QDialog *pDialog, int nWidthChars,
    const QString &strChoiceHeading, const QList<Choice> &choices, QButtonGroup *pGroup)
{
    // The choices stand this many average characters in from the headings.
    constexpr int kIndentChars = 7;
    const QString strQuestion = DialogParts::tr("Question:");
    QLabel *pQuestionHeading = MakeHeading(strQuestion, pDialog);
    auto *pQuestion = new CDialogText(
        QStringLiteral("questionText"), HeadingName(strQuestion), nWidthChars, pDialog);
    QLabel *pChoiceHeading = MakeHeading(strChoiceHeading, pDialog);
    auto *pChoices = new QVBoxLayout;
    pChoices->setContentsMargins(kIndentChars * pDialog->fontMetrics().averageCharWidth(), 0, 0, 0);
    for (int i = 0; i < int(choices.size()); ++i)
        pChoices->addWidget(AddRadio(
            pGroup, i, choices[i].text, choices[i].name, HeadingName(strChoiceHeading), pDialog));

    auto *pLayout = new QVBoxLayout(pDialog);
    pLayout->addWidget(pQuestionHeading);
    pLayout->addWidget(pQuestion);
    pLayout->addWidget(pChoiceHeading);
    pLayout->addLayout(pChoices);
    pLayout->addWidget(MakeSeparator(pDialog));
    pLayout->addWidget(MakeOkCancel(pDialog));
    return pQuestion;
}

int CheckedIndex(const QButtonGroup *pGroup)
{
    return pGroup->checkedId();
}

void CheckIndex(QButtonGroup *pGroup, int nIndex)
{
    // An exclusive group cannot uncheck its last checked button; lift the
    // rule while setting the state so that -1 clears the group.
    pGroup->setExclusive(false);
    for (QAbstractButton *pButton : pGroup->buttons())
        pButton->setChecked(pGroup->id(pButton) == nIndex);
    pGroup->setExclusive(true);
}

} // namespace dialogparts
