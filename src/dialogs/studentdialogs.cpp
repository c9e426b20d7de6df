// SPDX-License-Identifier: MIT
#include "dialogs/studentdialogs.h"

#include "dialogs/errortypedlg.h"
#include "dialogs/exponentdlg.h"
#include "dialogs/messagedlg.h"
#include "dialogs/residualpatterndlg.h"
#include "dialogs/slopedlg.h"
#include "dialogs/straightendlg.h"

namespace {
// The error type dialog's first choice: random error only.
constexpr int kErrorTypeRandomOnly = 0;
} // namespace

// The owner is held in a QPointer, which turns null by itself if the window is destroyed; later
// dialogs then open without an owner.
DialogStudent::DialogStudent(QWidget *owner)
    : m_owner(owner)
{
}

void DialogStudent::showMessage(const QString &message)
{
    MessageDialog dlg(m_owner);
    dlg.setMessage(message);
    // Blocks until the message is dismissed; the result is ignored, as OK and Esc mean the same
    // here.
    dlg.exec();
}

std::optional<int> DialogStudent::askExponent(const QString &instructions, int preset)
{
    ExponentDialog dlg(m_owner);
    dlg.setInstructions(instructions);
    // The preset is an exponent from -7 to 7 while the buttons count from 0: 3 checks button 10,
    // and button 10 comes back as 3 below.
    dlg.setExponentIndex(ExponentDialog::indexOfExponent(preset));
    // OK with nothing checked gives index -1 and is treated like a cancelled dialog.
    if (dlg.exec() != QDialog::Accepted || dlg.exponentIndex() < 0)
        return std::nullopt;
    return ExponentDialog::exponentOfIndex(dlg.exponentIndex());
}

std::optional<bool> DialogStudent::askRandomErrorOnly(const QString &question)
{
    ErrorTypeDialog dlg(m_owner);
    dlg.setQuestion(question);
    dlg.setErrorType(kErrorTypeRandomOnly);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    // Index 0 gives true and 1 gives false; a cancelled dialog has returned nullopt above, so the
    // optional must be tested before its bool is read.
    return dlg.errorType() == kErrorTypeRandomOnly;
}

std::optional<int> DialogStudent::askResidualPattern(const QString &question)
{
    ResidualPatternDialog dlg(m_owner);
    dlg.setQuestion(question);
    dlg.setPattern(0);
    if (dlg.exec() != QDialog::Accepted || dlg.pattern() < 0)
        return std::nullopt;
    return dlg.pattern();
}

std::optional<SlopeAnswer> DialogStudent::askSlope(const QString &question)
{
    SlopeDialog dlg(m_owner);
    dlg.setQuestion(question);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    // Both texts go back as typed and may be empty; nothing here turns them into numbers.
    return SlopeAnswer { dlg.slope(), dlg.uncertainty() };
}

std::optional<StraighteningAnswer> DialogStudent::askStraightening(const QString &question)
{
    StraightenDialog dlg(m_owner);
    dlg.setQuestion(question);
    // The first plot and the first unit start out checked, so OK without a click returns 0 for
    // both, not -1.
    dlg.setPlot(0);
    dlg.setUnit(0);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return StraighteningAnswer { dlg.plot(), dlg.constant(), dlg.unit() };
}

bool DialogStudent::offerRepeat(const QString &offer)
{
    // Repeating loses nothing (the record keeps the pass), so it is the
    // default, as it always was; Esc goes on.
    MessageDialog dlg(
        m_owner, repeatAnswer(), goOnAnswer(), MessageDialog::DefaultAnswer::Positive);
    dlg.setMessage(offer);
    return dlg.exec() == QDialog::Accepted;
}

// offerRepeat puts this text on the accepting button; the ampersand marks the mnemonic and is part
// of the returned string.
QString DialogStudent::repeatAnswer()
{
    return tr("&Repeat");
}

QString DialogStudent::goOnAnswer()
{
    return tr("&Go on");
}
