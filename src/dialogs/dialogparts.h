// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QScrollArea>
#include <QString>

class QAbstractButton;
class QButtonGroup;
class QDialog;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

// The text a dialog shows (a message, a question, instructions): a read-only,
// word-wrapped label of a fixed width, as tall as its lines. Only where the
// dialog would otherwise be taller than the screen's work area does the text
// keep a lower height and scroll (FitDialogToScreen decides that).
class CDialogText : public QScrollArea
{
    Q_OBJECT

public:
    // strName is the label's object name (the scroll area's is strName +
    // "Area"); strAccessibleName is what a screen reader calls the text;
    // nWidthChars is its width in average characters of the dialog's font.
    CDialogText(const QString &strName, const QString &strAccessibleName, int nWidthChars,
        QWidget *pParent);

    void SetText(const QString &strText);
    QString Text() const;
    QLabel *Label() const { return m_pLabel; }

    // The height the text needs at its width, in pixels.
    int TextHeight() const;
    // The width the text is wrapped at, in pixels.
    int TextWidth() const;
    // At most this tall; a text that needs more scrolls. QWIDGETSIZE_MAX
    // lifts the limit.
    void SetHeightLimit(int nHeight);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *pEvent) override;

private:
    bool Scrolls() const;
    void Refit();

    QLabel *m_pLabel;
    int m_nWidthChars;
    int m_nHeightLimit = QWIDGETSIZE_MAX;
};

namespace dialogparts {

// What every dialog of the program shares: a modal window with a caption and
// a close box (no help button), laid out in the dialogs' font, that hands the
// activation back to its owner's window when it closes and is fitted to the
// screen's work area whenever it is shown, at the size its layout asks for.
// Call it first in the constructor, so that the layout is made in the
// dialog's font.
void SetUpDialog(QDialog *pDialog, const QString &strCaption);

// Keeps a dialog within the screen's work area: its texts (CDialogText) give
// up the height the dialog lacks and scroll instead. Run each time the dialog
// is shown.
void FitDialogToScreen(QDialog *pDialog);

// A label that names what follows it ("Question:", "&Constant:").
QLabel *MakeHeading(const QString &strText, QWidget *pParent);
// The words of a heading, as a screen reader gives them: without the
// mnemonic's ampersand and the closing colon.
QString HeadingName(const QString &strHeading);

// The sunken line above a dialog's buttons.
QFrame *MakeSeparator(QWidget *pParent);

// OK (the default button Enter presses) and Cancel, in the platform's order;
// OK accepts the dialog, Cancel rejects it.
QDialogButtonBox *MakeOkCancel(QDialog *pDialog);
// The same box with OK alone.
QDialogButtonBox *MakeOk(QDialog *pDialog);

// A box to type into, named (and reached by the mnemonic) by pHeading.
QLineEdit *MakeEdit(const QString &strName, QLabel *pHeading, QWidget *pParent);

// A radio button of pGroup with the group's index nIndex; a screen reader
// reads strGroupName with it.
QRadioButton *AddRadio(QButtonGroup *pGroup, int nIndex, const QString &strText,
    const QString &strName, const QString &strGroupName, QWidget *pParent);
// The index of the checked button of pGroup, -1 for none.
int CheckedIndex(const QButtonGroup *pGroup);
// Checks the button with index nIndex and no other; -1 clears the group.
void CheckIndex(QButtonGroup *pGroup, int nIndex);

// One choice of a question: the button's text (with its mnemonic) and its
// object name.
struct Choice
{
    QString text;
    QString name;
};
// Lays pDialog out as a question with a column of choices: the heading
// "Question:" over the question's text (strWidthChars average characters
// wide, named "questionText"), the choices' heading over the choices (radio
// buttons of pGroup, indexed in order, indented from the headings), then a
// separator and OK and Cancel. Returns the question's text.
CDialogText *LayOutQuestionWithChoices(QDialog *pDialog, int nWidthChars,
    const QString &strChoiceHeading, const QList<Choice> &choices, QButtonGroup *pGroup);

} // namespace dialogparts
