// SPDX-License-Identifier: MIT
#include "exercise/datatable.h"

#include "exercise/dataset.h"
#include "platform/format.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The context of this file's texts for translation.
struct DataTableText
{
    Q_DECLARE_TR_FUNCTIONS(DataTableText)
};

// The row formats of the tables.
const QString kScaling1Row = QStringLiteral("%3.0f\t%3.0f\r\n");
const QString kScaling2Row = QStringLiteral("%2.0f\t%3.0f\r\n");
const QString kKineticsRow = QStringLiteral("%.3f\t%.2e\t%5.2f\r\n");
const QString kExponentsRow = QStringLiteral("%.4f\t%.2e\t%.2f\r\n");

// The value as a table cell of the given format shows it: written out and
// read back, so that the point and its row hold the same number.
double asShown(double value, const QString &cellFormat)
{
    bool ok = false;
    const double shown = platform::format(cellFormat, value).trimmed().toDouble(&ok);
    return ok ? shown : value;
}

// x values that the table shows multiplied out of their power of ten with
// the given number of decimals: the stored value (in units of that power)
// rounded to the last decimal shown. On the kinetics and exponents screens
// the power and the decimals match (10^-3 with three, 10^-4 with four), so
// the stored values become whole numbers.
double xAsShown(double x, double scale, int decimals)
{
    const double perUnit = std::round(scale * std::pow(10.0, decimals));
    if (!(perUnit >= 1.0))
        return x;
    return std::nearbyint(x * perUnit) / perUnit;
}

QString scalingHeader()
{
    const QString header = DataTableText::tr(
        "Set the horizontal axis (x-axis) and vertical axis (y-axis) scaling values for the "
        "following set of data.\r\n\r\nx\ty\r\n\r\n");
    return header;
}

// Rows of x and y as the point holds them.
void appendPlainRows(QString &text, const QList<QPointF> &points, const QString &rowFormat)
{
    for (int i = 0; i < points.size(); ++i)
        text += platform::format(rowFormat, points[i].x(), points[i].y());
}

// Rows of x multiplied out of its power of ten, twice (fixed-point, then
// exponent notation), and y.
void appendScaledRows(QString &text, const DataSet &data, const QString &rowFormat)
{
    const QList<QPointF> &points = data.m_points.points;
    for (int i = 0; i < points.size(); ++i) {
        const double x = points[i].x() * data.m_exponentScale;
        text += platform::format(rowFormat, x, x, points[i].y());
    }
}

} // namespace

void appendDataTable(const DataSet &data, QString &strText)
{
    QString text = strText;
    switch (data.m_screen) {
    case 4:
        text += scalingHeader();
        appendPlainRows(text, data.m_points.points, kScaling1Row);
        break;
    case 6:
        text += scalingHeader();
        appendPlainRows(text, data.m_points.points, kScaling2Row);
        break;
    case 8:
        text += DataTableText::tr("Time\tTime\t\tConcentration\r\n(min)\t(min)\t\t(mM)\r\n\r\n");
        appendScaledRows(text, data, kKineticsRow);
        text += DataTableText::tr(
            "\r\nIn this example the concentration of a product of a chemical reaction is "
            "measured between 0.004 minutes and 1.44 minutes after the reaction starts.");
        break;
    case 9:
        text += DataTableText::tr(
            "Set the horizontal axis (x-axis) and vertical axis (y-axis) scaling values for the "
            "following set of data.\r\n\r\nx\tx\t\ty\r\n\r\n");
        appendScaledRows(text, data, kExponentsRow);
        break;
    default:
        return;
    }
    strText = text;
}

void roundToTable(DataSet &data)
{
    QList<QPointF> &points = data.m_points.points;
    for (int i = 0; i < points.size(); ++i) {
        QPointF &p = points[i];
        switch (data.m_screen) {
        case 4:
            p.setX(asShown(p.x(), QStringLiteral("%3.0f")));
            p.setY(asShown(p.y(), QStringLiteral("%3.0f")));
            break;
        case 6:
            p.setX(asShown(p.x(), QStringLiteral("%2.0f")));
            p.setY(asShown(p.y(), QStringLiteral("%3.0f")));
            break;
        case 8:
            // Three decimals of minutes: whole units of 10^-3 minutes.
            p.setX(xAsShown(p.x(), data.m_exponentScale, 3));
            p.setY(asShown(p.y(), QStringLiteral("%5.2f")));
            break;
        case 9:
            // Four decimals: whole units of 10^-4.
            p.setX(xAsShown(p.x(), data.m_exponentScale, 4));
            p.setY(asShown(p.y(), QStringLiteral("%.2f")));
            break;
        default:
            return;
        }
    }
}
