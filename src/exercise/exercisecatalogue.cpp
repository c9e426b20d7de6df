// SPDX-License-Identifier: MIT
#include "exercise/exercisecatalogue.h"

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "exercise/qualitydata.h"
#include "platform/format.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts for translation.
struct ExerciseCatalogue
{
    Q_DECLARE_TR_FUNCTIONS(ExerciseCatalogue)
};

// One screen's axes: divisions and subdivisions of each axis, tick formats and
// masks (null keeps the default), and the ranges (set only when hasRanges).
struct AxesRow
{
    // The rows below fill these fields by position, so the order here must match the columns of
    // the table; two neighbours of the same type could be swapped without a compile error.
    int xDivisions;
    int xSubdivisions;
    int yDivisions;
    int ySubdivisions;
    const char16_t *xFormat;
    const char16_t *yFormat;
    const char16_t *xMask;
    const char16_t *yMask;
    // When false, the four numbers after it are never read, and the zeros in such a row are no
    // scale.
    bool hasRanges;
    double xMin;
    // An extent, not an end value: kResistanceAxes starts at 1 with an extent of 9 and so runs to
    // 10.
    double xRange;
    double yMin;
    double yRange;
};

void setTexts(GraphAxes &axes, const QString &title, const QString &xLabel, const QString &yLabel)
{
    axes.setTitle(title);
    axes.setXLabel(xLabel);
    axes.setYLabel(yLabel);
}

// Copies a row into the graph record. The division counts are always written; formats, masks and
// ranges only where the row gives them, so the rest depends on what the record held before the
// call.
void setAxes(GraphAxes &axes, const AxesRow &row)
{
    axes.m_xDivisions = row.xDivisions;
    axes.m_xSubdivisions = row.xSubdivisions;
    axes.m_yDivisions = row.yDivisions;
    axes.m_ySubdivisions = row.ySubdivisions;
    // A null pointer means the row has no format of its own; converting it anyway would overwrite
    // the one in place with an empty string.
    if (row.xFormat)
        axes.setXFormat(QString::fromUtf16(row.xFormat));
    if (row.yFormat)
        axes.setYFormat(QString::fromUtf16(row.yFormat));
    if (row.xMask)
        axes.setXMask(QString::fromUtf16(row.xMask));
    if (row.yMask)
        axes.setYMask(QString::fromUtf16(row.yMask));
    if (row.hasRanges) {
        // The screen's own scale, in its own formats.
        axes.m_xTypedDecimals = -1;
        // A negative count makes tickText use the format. A count of 0 left from typed ticks would
        // take precedence and show the kinetics tick 1.8 as 2 instead of 1.80.
        axes.m_yTypedDecimals = -1;
        axes.m_xMin = row.xMin;
        axes.m_xRange = row.xRange;
        axes.m_yMin = row.yMin;
        axes.m_yRange = row.yRange;
    }
}

// The scaling exercises: the student types the tick values into edit boxes,
// made once the divisions that fix their number are in place.
void startEditMode(GraphAxes &axes)
{
    // Creating the boxes does not switch the mode on, so both steps are needed; removeEditBoxes
    // undoes both.
    axes.m_editMode = true;
    axes.createEditBoxes();
}

// clang-format off
//                                 x div/sub  y div/sub  x format  y format  x mask    y mask     ranges: x min, extent, y min, extent
constexpr AxesRow kHeatingAxes        {10, 4,    5, 4,  u"%2.0f", u"%4.0f", u"EE",    u"EEEE",   true,    0,   10, 270,  50};
// Same divisions as the row above but a y axis from 0 to 400, so one y division is 80 K instead of
// 10 K.
constexpr AxesRow kHeatingAxesFromZero{10, 4,    5, 4,  u"%2.0f", u"%4.0f", u"EE",    u"EEEE",   true,    0,   10,   0, 400};
constexpr AxesRow kScalingAxes        { 4, 10,   4, 10, nullptr,  nullptr,  nullptr,  nullptr,   true,    0,  100,   0, 100};
// Without ranges, the graph keeps the minimum, extent and typed decimals already in the record.
// The divisions equal those of kScalingAxes, so the ticks stay at the same places.
constexpr AxesRow kAnswerAxes         { 4, 10,   4, 10, nullptr,  nullptr,  nullptr,  nullptr,   false,   0,    0,   0,   0};
// The x axis runs from -200 to 1600 in steps of 200, and y from 1.8 to 3.4 in steps of 0.2.
// Changing an extent without its division count would give uneven tick values.
constexpr AxesRow kKineticsAxes       { 9, 4,    8, 4,  u"%5.0f", u"%5.2f", u"EEEEE", u"EEE.EE", true, -200, 1800, 1.8, 1.6};
constexpr AxesRow kExponentsAxes      { 4, 10,   4, 10, u"%5.0f", u"%5.0f", u"EEEEE", u"EEEEE",  true,    0,  120,   0,  12};
constexpr AxesRow kHubbleAxes         {10, 4,    5, 10, u"%2.0f", u"%2.0f", u"EE",    u"EE",     true,    0,   10,   0,   5};
constexpr AxesRow kResistanceAxes     { 9, 4,   10, 4,  u"%2.0f", u"%3.0f", u"EE",    u"EEE",    true,    1,    9,  10, 100};
constexpr AxesRow kBeerAxes           {10, 4,   10, 4,  u"%2.0f", u"%3.1f", u"EE",    u"EE.E",   true,    0,   20,   0,   1};
constexpr AxesRow kNewtonAxes         {10, 4,   10, 4,  nullptr,  nullptr,  nullptr,  nullptr,   true,    0,  100,   0, 100};
// The y axis starts below zero: -50 plus 70 ends at 20, and 7 divisions make each one 10 degrees.
constexpr AxesRow kAltitudeAxes       {10, 4,    7, 4,  nullptr,  nullptr,  nullptr,  nullptr,   true,    0,   10, -50,  70};
// clang-format on

} // namespace

// Builds the bracket content first and adds brackets only if something is in it. The unit is used
// untrimmed, so a unit of blanks counts as a unit.
QString tickUnitLabel(const QString &quantity, int power, const QString &unit)
{
    QString tickUnit = power != 0 ? platform::powerOfTen(power) : QString();
    // The space separates a power from its unit, so it is left out when the power is 0: "min"
    // alone, but "10⁻³ min" with power -3.
    if (!unit.isEmpty())
        tickUnit += (tickUnit.isEmpty() ? QString() : QStringLiteral(" ")) + unit;
    if (tickUnit.isEmpty())
        return quantity;
    return quantity + QStringLiteral(" (") + tickUnit + QStringLiteral(")");
}

// Picks texts and an axes row by screen number. It does not reset the record first, so rows with
// null formats, such as kNewtonAxes, show their ticks in whatever format was set earlier, for
// example by resetForScreen.
void configureGraph(GraphAxes &axes, const DataSet &data)
{
    const QString concentration = ExerciseCatalogue::tr("Concentration (ppm)");
    const QString absorbance = QStringLiteral("A");
    switch (data.m_screen) {
    case 2:
        setTexts(axes, ExerciseCatalogue::tr("Heating Curve of a Solid"),
            ExerciseCatalogue::tr("Time (min)"), ExerciseCatalogue::tr("Temp (K)"));
        setAxes(axes, kHeatingAxes);
        break;
    case 3:
        setTexts(axes, ExerciseCatalogue::tr("Heating Curve of a Solid"),
            ExerciseCatalogue::tr("Time (min)"), ExerciseCatalogue::tr("Temp (K)"));
        setAxes(axes, kHeatingAxesFromZero);
        break;
    case 4:
        setTexts(axes, ExerciseCatalogue::tr("Scaling Exercise 1"), QString(), QString());
        setAxes(axes, kScalingAxes);
        // Must come after setAxes: the 4 divisions of kScalingAxes give 5 boxes on each axis,
        // while an earlier call would count the divisions of the previous set-up.
        startEditMode(axes);
        break;
    case 5:
        setTexts(axes, ExerciseCatalogue::tr("Scaling Exercise 1"), QStringLiteral("X"),
            QStringLiteral("Y"));
        setAxes(axes, kAnswerAxes);
        break;
    case 6:
        setTexts(axes, ExerciseCatalogue::tr("Scaling Exercise 2"), QString(), QString());
        setAxes(axes, kScalingAxes);
        startEditMode(axes);
        break;
    case 7:
        setTexts(axes, ExerciseCatalogue::tr("Scaling Exercise 2"), QStringLiteral("X"),
            QStringLiteral("Y"));
        setAxes(axes, kAnswerAxes);
        break;
    case 8:
        // The horizontal label is filled in by the exercise set-up, which
        // knows the exponent of the data.
        setTexts(axes, ExerciseCatalogue::tr("Chemical Kinetics"), QString(),
            ExerciseCatalogue::tr("Concentration (mM)"));
        setAxes(axes, kKineticsAxes);
        break;
    case 9:
        setTexts(axes, ExerciseCatalogue::tr("Exponents Exercise"), QString(), QString());
        setAxes(axes, kExponentsAxes);
        startEditMode(axes);
        break;
    case 10:
        // The typed tick values are multiples of the chosen power of ten.
        setTexts(axes, ExerciseCatalogue::tr("Exponents Exercise"),
            tickUnitLabel(QStringLiteral("X"), data.m_chosenExponent, QString()),
            QStringLiteral("Y"));
        setAxes(axes, kAnswerAxes);
        break;
    case 16:
    case 17:
        setTexts(axes, ExerciseCatalogue::tr("Hubble’s Law"),
            ExerciseCatalogue::tr("Distance (100 Mpc)"),
            ExerciseCatalogue::tr("Radial Velocity (10 000 km/s)"));
        setAxes(axes, kHubbleAxes);
        break;
    case 18:
    case 19:
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 43:
        setTexts(axes, ExerciseCatalogue::tr("Resistance"),
            ExerciseCatalogue::tr("Current (10 mA)"), ExerciseCatalogue::tr("Voltage (V)"));
        setAxes(axes, kResistanceAxes);
        break;
    case 24:
        setTexts(
            axes, ExerciseCatalogue::tr("Beer’s Law - Random Error"), concentration, absorbance);
        setAxes(axes, kBeerAxes);
        break;
    case 25:
        setTexts(axes, ExerciseCatalogue::tr("Beer’s Law - Systematic Error"), concentration,
            absorbance);
        setAxes(axes, kBeerAxes);
        break;
    case 26:
        setTexts(axes, ExerciseCatalogue::tr("Beer’s Law - Random and Systematic Error"),
            concentration, absorbance);
        setAxes(axes, kBeerAxes);
        break;
    case 27:
    case 28:
        setTexts(axes, ExerciseCatalogue::tr("Newton’s Law"),
            ExerciseCatalogue::tr("Acceleration (m/s²)"), ExerciseCatalogue::tr("Force (N)"));
        setAxes(axes, kNewtonAxes);
        break;
    case 29:
    case 30:
        setTexts(axes, ExerciseCatalogue::tr("Effect of Altitude"),
            ExerciseCatalogue::tr("Height (km)"), ExerciseCatalogue::tr("Temperature (°C)"));
        setAxes(axes, kAltitudeAxes);
        break;
    // The black set here lasts until the colours are set again, as resetForScreen does; the graph
    // cases above set none, so without that reset a following graph would stay invisible.
    case 1:
    case 11:
    case 15:
    case 20:
    case 23:
    case 31:
    case 35:
    case 44:
        // Lesson and end banners: no graph is drawn, and its frame and texts
        // vanish into the black pane.
        axes.m_frameColor = QColor(0, 0, 0);
        axes.m_titleColor = QColor(0, 0, 0);
        axes.m_labelColor = QColor(0, 0, 0);
        break;
    default:
        // Any screen number without a case above, 12 or 21 for example, ends up here, including a
        // new one whose case was forgotten.
        configureQualityGraph(axes, data);
        break;
    }
}
