// SPDX-License-Identifier: MIT
#include "exercise/fitreport.h"

#include "exercise/qualitydata.h"
#include "platform/format.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The context of this file's texts for translation.
struct FitReportText
{
    Q_DECLARE_TR_FUNCTIONS(FitReportText)
};

// Plain decimals serve from this many decimals down to this many zeros
// before the point; past them a power of ten is clearer.
constexpr int kMaxPlainDecimals = 6;
constexpr int kMaxPlainZeros = 4;
// r² is given to four decimals, or more when it is that close to 1: enough
// for two figures of 1 - r².
constexpr int kRSquaredDecimals = 4;
constexpr int kMaxRSquaredDecimals = 10;

// The place of the last digit roundedSlope keeps of an uncertainty, as a
// power of ten (two significant figures when its first is 1 or 2, else
// one): only to tell whether plain decimals serve.
int uncertaintyPlace(double uncertainty)
{
    char buffer[32];
    const auto written = std::to_chars(
        buffer, buffer + sizeof buffer, uncertainty, std::chars_format::scientific, 14);
    const char *e = std::find(buffer, written.ptr, 'e');
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), written.ptr, exponent);
    return buffer[0] <= '2' ? exponent - 1 : exponent;
}

QString withUnit(const QString &number, const QString &unit)
{
    return unit.isEmpty() ? number : number + u' ' + unit;
}

std::vector<QPointF> positions(const SheetPoints &points)
{
    std::vector<QPointF> positions;
    positions.reserve(points.x.size());
    for (std::size_t i = 0; i < points.x.size(); ++i)
        positions.emplace_back(points.x[i], points.y[i]);
    return positions;
}

QString rSquaredText(double rSquared)
{
    int decimals = kRSquaredDecimals;
    const double rest = 1.0 - rSquared;
    if (rest > 0.0 && rest < std::pow(10.0, -kRSquaredDecimals))
        decimals = std::min(kMaxRSquaredDecimals, int(std::ceil(-std::log10(rest))) + 1);
    return decimalText(rSquared, decimals);
}

} // namespace

namespace {

// A value and its uncertainty rounded, the two as scaled by a power of ten
// when plain decimals would not serve.
struct RoundedFigures
{
    QString value;
    QString uncertainty;
    int power = 0;
};

std::optional<RoundedFigures> roundFigures(double value, double uncertainty)
{
    if (!(uncertainty > 0.0) || !std::isfinite(uncertainty) || !std::isfinite(value))
        return std::nullopt;
    const int place = uncertaintyPlace(uncertainty);
    int power = 0;
    // Both scaled by the power of the larger, so that the value shows its
    // first digit before the point.
    if (place < -kMaxPlainDecimals || place > kMaxPlainZeros)
        power = int(std::floor(std::log10(std::fmax(std::fabs(value), uncertainty))));
    const double scale = std::pow(10.0, power);
    const auto rounded = roundedSlope(value / scale, uncertainty / scale);
    if (!rounded)
        return std::nullopt;
    return RoundedFigures { rounded->first, rounded->second, power };
}

QString powerSuffix(int power)
{
    return power == 0 ? QString() : u" × "_s + platform::powerOfTen(power);
}

// An uncertainty or a spread alone, rounded as one: "0.42 V".
QString spreadText(double spread, const QString &unit)
{
    const std::optional<RoundedFigures> rounded = roundFigures(spread, spread);
    if (!rounded)
        return withUnit(fourFigures(spread), unit);
    return withUnit(rounded->uncertainty + powerSuffix(rounded->power), unit);
}

} // namespace

std::optional<QString> valueWithUncertainty(double value, double uncertainty, const QString &unit)
{
    const std::optional<RoundedFigures> rounded = roundFigures(value, uncertainty);
    if (!rounded)
        return std::nullopt;
    return withUnit(u"("_s + rounded->value + u" ± "_s + rounded->uncertainty + u')'
            + powerSuffix(rounded->power),
        unit);
}

QString fourFigures(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return decimalText(value, 3);
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    if (exponent >= -kMaxPlainDecimals + 3 && exponent <= kMaxPlainZeros + 1)
        return decimalText(value, std::max(0, 3 - exponent));
    return decimalText(value / std::pow(10.0, exponent), 3) + u" × "_s
        + platform::powerOfTen(exponent);
}

QString unitQuotient(const QString &numerator, const QString &denominator)
{
    const QString top = numerator.trimmed();
    const QString bottom = denominator.trimmed();
    if (bottom.isEmpty())
        return top;
    // A product or quotient below takes brackets, and a quotient above:
    // V/(N·m), (m/s)/s; a power or root stays as it is: V/mA², V/√mA.
    const auto compound = [](const QString &unit, bool below) {
        return unit.contains(u'/')
            || (below
                && (unit.contains(u'·') || unit.contains(u'*') || unit.contains(u' ')
                    || unit.contains(u'(')));
    };
    const QString above = top.isEmpty() ? u"1"_s : compound(top, false) ? u'(' + top + u')' : top;
    return above + u'/' + (compound(bottom, true) ? u'(' + bottom + u')' : bottom);
}

FitReport reportFit(
    const SheetPoints &points, const SheetColumn &across, const SheetColumn &up, FitModel model)
{
    FitReport report;
    report.across = across;
    report.up = up;
    report.slopeUnit = unitQuotient(up.unit, across.unit);
    report.interceptUnit = up.unit.trimmed();
    const QString acrossHeading = sheetHeading(across);
    report.reason = noLineReasonOf(
        points, acrossHeading, points.x.empty() ? QString() : fourFigures(points.x.front()), model);
    if (!report.reason.isEmpty())
        return report;
    const std::optional<LinearFit> fit = fitLine(positions(points), model);
    if (!fit) {
        report.reason
            = FitReportText::tr("There is no line: the values are too large to be fitted.");
        return report;
    }
    report.fitted = true;
    report.fit = *fit;
    const bool intercept = model == FitModel::WithIntercept;

    const QString upHeading = sheetHeading(up).isEmpty() ? u"y"_s : sheetHeading(up);
    QStringList lines;
    lines << FitReportText::tr("%1 against %2: %3 points")
                 .arg(upHeading, acrossHeading.isEmpty() ? u"x"_s : acrossHeading,
                     QString::number(fit->m_points));
    lines << (intercept ? FitReportText::tr("Least-squares line y = a + b·x")
                        : FitReportText::tr("Least-squares line through the origin, y = b·x"));
    const std::optional<QString> slope
        = valueWithUncertainty(fit->m_slope, fit->m_slopeUncertainty, report.slopeUnit);
    if (slope) {
        report.slope = *slope;
        if (intercept) {
            report.intercept
                = valueWithUncertainty(
                    fit->m_intercept, fit->m_interceptUncertainty, report.interceptUnit)
                      .value_or(withUnit(fourFigures(fit->m_intercept), report.interceptUnit));
        }
        report.rSquared = rSquaredText(fit->m_rSquared);
        report.residualSd = spreadText(fit->m_residualSd, report.interceptUnit);
    } else {
        report.slope = withUnit(fourFigures(fit->m_slope), report.slopeUnit);
        if (intercept)
            report.intercept = withUnit(fourFigures(fit->m_intercept), report.interceptUnit);
        // On the line to the last bit: a spread and uncertainties of zero.
        if (fit->m_residualSd == 0.0) {
            report.rSquared = rSquaredText(fit->m_rSquared);
            report.residualSd = withUnit(u"0"_s, report.interceptUnit);
        }
    }
    lines << FitReportText::tr("Slope b = %1").arg(report.slope);
    if (intercept)
        lines << FitReportText::tr("Intercept a = %1").arg(report.intercept);
    if (!report.rSquared.isEmpty()) {
        lines << u"r² = "_s + report.rSquared;
        lines << FitReportText::tr("Residual standard deviation s = %1").arg(report.residualSd);
        if (fit->m_residualSd == 0.0)
            lines << FitReportText::tr(
                "The points lie exactly on the line: the uncertainties are zero.");
    } else {
        lines << FitReportText::tr(
            "Two points and a line through both: no uncertainty can be estimated. "
            "Three points or more give one.");
    }
    report.text = lines.join(u'\n') + u'\n';
    return report;
}

FitReport reportSheetFit(
    const MeasurementSheet &sheet, FitModel model, ColumnTransform across, ColumnTransform up)
{
    if (across == ColumnTransform::None && up == ColumnTransform::None) {
        const QString reason = sheet.noLineReason(model);
        if (!reason.isEmpty()) {
            FitReport report;
            report.across = sheet.column(sheet.acrossColumn());
            report.up = sheet.column(sheet.upColumn());
            report.reason = reason;
            return report;
        }
    }
    const TransformedPoints points = transformPoints(sheet, across, up);
    return reportFit(points.points, points.across, points.up, model);
}
