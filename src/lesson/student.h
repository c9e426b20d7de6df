// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

// The answer of the straightening question: the plot chosen (an index in the
// dialog's order, -1 for none), the constant as typed and its unit (an
// index, -1 for none).
struct StraighteningAnswer
{
    int plot = -1;
    QString constant;
    int unit = -1;
};

// The answer of the slope question, as typed.
struct SlopeAnswer
{
    QString slope;
    QString uncertainty;
};

// What the checks and the navigation ask of the student: read a message, pick
// a common exponent, say which kind of error the data hold, name a residual
// pattern, type a slope with its uncertainty, say how to straighten a curve,
// and accept or decline a repeat. The window installs dialogs behind
// it; tests install a recording fake that answers at once.
class Student
{
public:
    virtual ~Student() = default;

    // Shows a message and returns when the student has read it.
    virtual void showMessage(const QString &message) = 0;
    // Asks for the common exponent of the horizontal axis values (-7 to 7),
    // starting from `preset`; empty when the student cancels.
    virtual std::optional<int> askExponent(const QString &instructions, int preset) = 0;
    // Asks whether the data hold random error only (true) or random and
    // systematic error (false), starting from "random error only"; empty when
    // the student cancels.
    virtual std::optional<bool> askRandomErrorOnly(const QString &question) = 0;
    // Asks which pattern a residual plot shows: an index in the dialog's
    // order (a random band, a curve, a trend, a lone outlier), starting from
    // the first; empty when the student cancels.
    virtual std::optional<int> askResidualPattern(const QString &question) = 0;
    // Asks for a slope and its uncertainty, typed into two boxes that start
    // empty; empty when the student cancels.
    virtual std::optional<SlopeAnswer> askSlope(const QString &question) = 0;
    // Asks what to plot to make a curve straight, the constant its slope
    // gives and the constant's unit, starting from the first plot and unit
    // and an empty box; empty when the student cancels.
    virtual std::optional<StraighteningAnswer> askStraightening(const QString &question) = 0;
    // Offers to repeat an exercise passed before: true to stay and repeat it.
    virtual bool offerRepeat(const QString &offer) = 0;
};
