// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

// The answer of the straightening question: the plot chosen (an index in the
// dialog's order, -1 for none), the constant as typed and its unit (an
// index, -1 for none).
struct StraighteningAnswer
{
    int nPlot = -1;
    QString strConstant;
    int nUnit = -1;
};

// The answer of the slope question, as typed.
struct SlopeAnswer
{
    QString strSlope;
    QString strUncertainty;
};

// What the checks and the navigation ask of the student: read a message, pick
// a common exponent, say which kind of error the data hold, name a residual
// pattern, type a slope with its uncertainty, say how to straighten a curve,
// and accept or decline a repeat. The window installs dialogs behind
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
    // Asks which pattern a residual plot shows: an index in the dialog's
    // order (a random band, a curve, a trend, a lone outlier), starting from
    // the first; empty when the student cancels.
    virtual std::optional<int> AskResidualPattern(const QString &strQuestion) = 0;
    // Asks for a slope and its uncertainty, typed into two boxes that start
    // empty; empty when the student cancels.
    virtual std::optional<SlopeAnswer> AskSlope(const QString &strQuestion) = 0;
    // Asks what to plot to make a curve straight, the constant its slope
    // gives and the constant's unit, starting from the first plot and unit
    // and an empty box; empty when the student cancels.
    virtual std::optional<StraighteningAnswer> AskStraightening(const QString &strQuestion) = 0;
    // Offers to repeat an exercise passed before: true to stay and repeat it.
    virtual bool OfferRepeat(const QString &strOffer) = 0;
};
