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
// keep a lower height and scroll (fitDialogToScreen decides that).
class DialogText : public QScrollArea
{
    Q_OBJECT

public:
    // strName is the label's object name (the scroll area's is strName +
    // "Area"); accessibleName is what a screen reader calls the text;
    // widthChars is its width in average characters of the dialog's font.
    DialogText(
        const QString &strName, const QString &accessibleName, int widthChars, QWidget *parent);

    void setText(const QString &strText);
    QString text() const;
    QLabel *label() const { return m_label; }

    // The height the text needs at its width, in pixels.
    int textHeight() const;
    // The width the text is wrapped at, in pixels.
    int textWidth() const;
    // At most this tall; a text that needs more scrolls. QWIDGETSIZE_MAX
    // lifts the limit.
    void setHeightLimit(int height);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    bool scrolls() const;
    void refit();

    QLabel *m_label;
    int m_widthChars;
    int m_heightLimit = QWIDGETSIZE_MAX;
};

namespace dialogparts {

// What every dialog of the program shares: a modal window with a caption and
// a close box (no help button), laid out in the dialogs' font, that hands the
// activation back to its owner's window when it closes and is fitted to the
// screen's work area whenever it is shown, at the size its layout asks for.
// Call it first in the constructor, so that the layout is made in the
// dialog's font.
void setUpDialog(QDialog *pDialog, const QString &caption);

// Keeps a dialog within the screen's work area: its texts (DialogText) give
// up the height the dialog lacks and scroll instead. Run each time the dialog
// is shown.
void fitDialogToScreen(QDialog *pDialog);

// A label that names what follows it ("Question:", "&Constant:").
QLabel *makeHeading(const QString &strText, QWidget *parent);
// The words of a heading, as a screen reader gives them: without the
// mnemonic's ampersand and the closing colon.
QString headingName(const QString &heading);

// The sunken line above a dialog's buttons.
QFrame *makeSeparator(QWidget *parent);

// OK (the default button Enter presses) and Cancel, in the platform's order;
// OK accepts the dialog, Cancel rejects it.
QDialogButtonBox *makeOkCancel(QDialog *pDialog);
// The same box with OK alone.
QDialogButtonBox *makeOk(QDialog *pDialog);

// A box to type into, named (and reached by the mnemonic) by heading.
QLineEdit *makeEdit(const QString &strName, QLabel *heading, QWidget *parent);

// A radio button of group with the group's index index; a screen reader
// reads groupName with it.
QRadioButton *addRadio(QButtonGroup *group, int index, const QString &strText,
    const QString &strName, const QString &groupName, QWidget *parent);
// The index of the checked button of group, -1 for none.
int checkedIndex(const QButtonGroup *group);
// Checks the button with index index and no other; -1 clears the group.
void checkIndex(QButtonGroup *group, int index);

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
// buttons of group, indexed in order, indented from the headings), then a
// separator and OK and Cancel. Returns the question's text.
DialogText *layOutQuestionWithChoices(QDialog *pDialog, int widthChars,
    const QString &choiceHeading, const QList<Choice> &choices, QButtonGroup *group);

} // namespace dialogparts
