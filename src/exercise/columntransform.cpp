// SPDX-License-Identifier: MIT
#include "exercise/columntransform.h"

#include <QCoreApplication>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The context of this file's texts for translation.
struct ColumnTransformText
{
    Q_DECLARE_TR_FUNCTIONS(ColumnTransformText)
};

// Whether a name needs brackets before a power or a root sign: it has more
// than letters in it ("Time of fall", "m/s", "kg·m").
bool compound(const QString &name)
{
    for (QChar c : name)
        if (!c.isLetter() && c != u'°' && c != u'%')
            return true;
    return false;
}

// The quantity named in a transformed heading; "value" for a column without
// one.
QString quantityOf(const SheetColumn &column)
{
    const QString quantity = column.quantity.trimmed();
    return quantity.isEmpty() ? ColumnTransformText::tr("value") : quantity;
}

// Why the value is left out under the transform, after the cell's place and
// text.
QString outsideText(ColumnTransform transform, double value)
{
    if (!std::isfinite(value))
        return QString();
    switch (transform) {
    case ColumnTransform::SquareRoot:
        if (value < 0.0)
            return ColumnTransformText::tr(
                "has no square root: only a value of zero or more has one");
        break;
    case ColumnTransform::Reciprocal:
        if (value == 0.0)
            return ColumnTransformText::tr("has no reciprocal: 1/0 is no number");
        break;
    case ColumnTransform::NaturalLog:
    case ColumnTransform::Log10:
        if (!(value > 0.0))
            return ColumnTransformText::tr("has no logarithm: only a value above zero has one");
        break;
    case ColumnTransform::None:
    case ColumnTransform::Square:
        break;
    }
    return ColumnTransformText::tr("gives too large a number to be plotted");
}

} // namespace

QString bracketedName(const QString &name)
{
    return compound(name) ? u'(' + name + u')' : name;
}

std::optional<double> transformValue(ColumnTransform transform, double value)
{
    double result = value;
    switch (transform) {
    case ColumnTransform::None:
        break;
    case ColumnTransform::Square:
        result = value * value;
        break;
    case ColumnTransform::SquareRoot:
        if (value < 0.0)
            return std::nullopt;
        result = std::sqrt(value);
        break;
    case ColumnTransform::Reciprocal:
        if (value == 0.0)
            return std::nullopt;
        result = 1.0 / value;
        break;
    case ColumnTransform::NaturalLog:
        if (!(value > 0.0))
            return std::nullopt;
        result = std::log(value);
        break;
    case ColumnTransform::Log10:
        if (!(value > 0.0))
            return std::nullopt;
        result = std::log10(value);
        break;
    }
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

SheetColumn transformedColumn(ColumnTransform transform, const SheetColumn &column)
{
    const QString quantity = quantityOf(column);
    const QString unit = column.unit.trimmed();
    switch (transform) {
    case ColumnTransform::None:
        return SheetColumn { column.quantity.trimmed(), unit };
    case ColumnTransform::Square:
        return SheetColumn { bracketedName(quantity) + u'²',
            unit.isEmpty() ? QString() : bracketedName(unit) + u'²' };
    case ColumnTransform::SquareRoot:
        return SheetColumn { u'√' + bracketedName(quantity),
            unit.isEmpty() ? QString() : u'√' + bracketedName(unit) };
    case ColumnTransform::Reciprocal:
        return SheetColumn { u"1/"_s + bracketedName(quantity),
            unit.isEmpty() ? QString() : u"1/"_s + bracketedName(unit) };
    case ColumnTransform::NaturalLog:
    case ColumnTransform::Log10: {
        const QString function = transform == ColumnTransform::NaturalLog ? u"ln"_s : u"log₁₀"_s;
        const QString argument = unit.isEmpty() ? quantity : quantity + u" / "_s + unit;
        return SheetColumn { function + u'(' + argument + u')', QString() };
    }
    }
    return column;
}

QString transformName(ColumnTransform transform)
{
    switch (transform) {
    case ColumnTransform::None:
        break;
    case ColumnTransform::Square:
        return u"x²"_s;
    case ColumnTransform::SquareRoot:
        return u"√x"_s;
    case ColumnTransform::Reciprocal:
        return u"1/x"_s;
    case ColumnTransform::NaturalLog:
        return ColumnTransformText::tr("ln x");
    case ColumnTransform::Log10:
        return ColumnTransformText::tr("log₁₀ x");
    }
    return u"x"_s;
}

TransformedPoints transformPoints(
    const MeasurementSheet &sheet, ColumnTransform across, ColumnTransform up)
{
    TransformedPoints result;
    const int nAcross = sheet.acrossColumn();
    const int nUp = sheet.upColumn();
    result.across = transformedColumn(across, sheet.column(nAcross));
    result.up = transformedColumn(up, sheet.column(nUp));
    SheetPoints raw = sheet.points();
    SheetPoints &points = result.points;
    points.x.reserve(raw.x.size());
    points.y.reserve(raw.y.size());
    points.rows.reserve(raw.rows.size());
    const auto leftOut = [&](qsizetype row, int nColumn, ColumnTransform transform) {
        ++result.leftOut;
        if (qsizetype(result.problems.size()) >= TransformedPoints::kMaxProblems)
            return;
        const QString heading = sheet.heading(nColumn).isEmpty()
            ? ColumnTransformText::tr("column %1").arg(nColumn + 1)
            : sheet.heading(nColumn);
        result.problems.push_back(SheetProblem { row, nColumn,
            ColumnTransformText::tr("Row %1, %2: %3 %4, so the point is left out.")
                .arg(row + 1)
                .arg(heading, sheet.text(row, nColumn),
                    outsideText(transform, sheet.value(row, nColumn))) });
    };
    for (std::size_t i = 0; i < raw.x.size(); ++i) {
        const std::optional<double> x = transformValue(across, raw.x[i]);
        const std::optional<double> y = transformValue(up, raw.y[i]);
        if (!x)
            leftOut(raw.rows[i], nAcross, across);
        else if (!y)
            leftOut(raw.rows[i], nUp, up);
        if (!x || !y)
            continue;
        points.x.push_back(*x);
        points.y.push_back(*y);
        points.rows.push_back(raw.rows[i]);
    }
    return result;
}
