// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

// What the checks and the navigation ask of the student: read a message, pick
// a common exponent, say which kind of error the data hold, accept or decline
// a repeat, and look at the graph again. The window installs dialogs behind
// it; tests install a recording fake that answers at once.
class CStudent
{
public:
    virtual ~CStudent() = default;

    // Shows a message and returns when the student has read it.
    virtual void ShowMessage(const QString &strMessage) = 0;
    // Asks for the common exponent of the horizontal axis values (-7 to 7),
    // starting from `preset`; empty when the student cancels.
    virtual std::optional<int> AskExponent(const QString &strInstructions, int preset) = 0;
    // Asks whether the data hold random error only (true) or random and
    // systematic error (false), starting from "random error only"; empty when
    // the student cancels.
    virtual std::optional<bool> AskRandomErrorOnly(const QString &strQuestion) = 0;
    // Offers to repeat an exercise passed before: true to stay and repeat it.
    virtual bool OfferRepeat(const QString &strOffer) = 0;
    // The graph changed outside a screen entry (the correct line revealed):
    // show it again before the next question.
    virtual void Repaint() = 0;
};
