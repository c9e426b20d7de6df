// SPDX-License-Identifier: MIT
#include "exercise/datatable.h"

#include "exercise/dataset.h"
#include "platform/format.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The context of this file's texts for translation.
struct DataTable
{
    Q_DECLARE_TR_FUNCTIONS(DataTable)
};

// The row formats of the tables.
const QString kScaling1Row = QStringLiteral("%3.0f\t%3.0f\r\n");
const QString kScaling2Row = QStringLiteral("%2.0f\t%3.0f\r\n");
const QString kKineticsRow = QStringLiteral("%.3f\t%.2e\t%5.2f\r\n");
const QString kExponentsRow = QStringLiteral("%.4f\t%.2e\t%.2f\r\n");

// The value as a table cell of the given format shows it: written out and
// read back, so that the point and its row hold the same number.
double AsShown(double value, const QString &cellFormat)
{
    bool bOk = false;
    const double shown = platform::Format(cellFormat, value).trimmed().toDouble(&bOk);
    return bOk ? shown : value;
}

// x values that the table shows multiplied out of their power of ten with
// the given number of decimals: the stored value (in units of that power)
// rounded to the last decimal shown. On the kinetics and exponents screens
// the power and the decimals match (10^-3 with three, 10^-4 with four), so
// the stored values become whole numbers.
double XAsShown(double x, double scale, int nDecimals)
{
    const double perUnit = std::round(scale * std::pow(10.0, nDecimals));
    if (!(perUnit >= 1.0))
        return x;
    return std::nearbyint(x * perUnit) / perUnit;
}

QString ScalingHeader()
{
    const QString header = DataTable::tr(
        "Set the horizontal axis (x-axis) and vertical axis (y-axis) scaling values for the "
        "following set of data.\r\n\r\nx\ty\r\n\r\n");
    return header;
}

// Rows of x and y as the point holds them.
void AppendPlainRows(QString &text, const QList<QPointF> &points, const QString &rowFormat)
{
    for (int i = 0; i < points.size(); ++i)
        text += platform::Format(rowFormat, points[i].x(), points[i].y());
}

// Rows of x multiplied out of its power of ten, twice (fixed-point, then
// exponent notation), and y.
void AppendScaledRows(QString &text, const CDataSet &data, const QString &rowFormat)
{
    const QList<QPointF> &points = data.m_points.points;
    for (int i = 0; i < points.size(); ++i) {
        const double x = points[i].x() * data.m_exponentScale;
        text += platform::Format(rowFormat, x, x, points[i].y());
    }
}

} // namespace

void AppendDataTable(const CDataSet &data, QString &strText)
{
    QString text = strText;
    switch (data.m_nScreen) {
    case 4:
        text += ScalingHeader();
        AppendPlainRows(text, data.m_points.points, kScaling1Row);
        break;
    case 6:
        text += ScalingHeader();
        AppendPlainRows(text, data.m_points.points, kScaling2Row);
        break;
    case 8:
        text += DataTable::tr("Time\tTime\t\tConcentration\r\n(min)\t(min)\t\t(mM)\r\n\r\n");
        AppendScaledRows(text, data, kKineticsRow);
        text += DataTable::tr(
            "\r\nIn this example the concentration of a product of a chemical reaction is "
            "measured between 0.004 minutes and 1.44 minutes after the reaction starts.");
        break;
    case 9:
        text += DataTable::tr(
            "Set the horizontal axis (x-axis) and vertical axis (y-axis) scaling values for the "
            "following set of data.\r\n\r\nx\tx\t\ty\r\n\r\n");
        AppendScaledRows(text, data, kExponentsRow);
        break;
    default:
        return;
    }
    strText = text;
}

void RoundToTable(CDataSet &data)
{
    QList<QPointF> &points = data.m_points.points;
    for (int i = 0; i < points.size(); ++i) {
        QPointF &p = points[i];
        switch (data.m_nScreen) {
        case 4:
            p.setX(AsShown(p.x(), QStringLiteral("%3.0f")));
            p.setY(AsShown(p.y(), QStringLiteral("%3.0f")));
            break;
        case 6:
            p.setX(AsShown(p.x(), QStringLiteral("%2.0f")));
            p.setY(AsShown(p.y(), QStringLiteral("%3.0f")));
            break;
        case 8:
            // Three decimals of minutes: whole units of 10^-3 minutes.
            p.setX(XAsShown(p.x(), data.m_exponentScale, 3));
            p.setY(AsShown(p.y(), QStringLiteral("%5.2f")));
            break;
        case 9:
            // Four decimals: whole units of 10^-4.
            p.setX(XAsShown(p.x(), data.m_exponentScale, 4));
            p.setY(AsShown(p.y(), QStringLiteral("%.2f")));
            break;
        default:
            return;
        }
    }
}
