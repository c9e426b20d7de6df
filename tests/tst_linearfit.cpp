// SPDX-License-Identifier: MIT
// The least-squares fit with its uncertainties: exact values on small sets
// worked out by hand, a large common offset in x, the line through the
// origin, and the inputs that have no fit.
#include "exercise/linearfit.h"
#include "exercise/measurementfile.h"

#include <QFile>
#include <QList>
#include <QPointF>
#include <QTest>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(FitModel)

namespace {

std::vector<QPointF> points(const QList<QPointF> &list, double xShift = 0.0)
{
    std::vector<QPointF> points;
    for (const QPointF &p : list)
        points.emplace_back(p.x() + xShift, p.y());
    return points;
}

// Equal to within a few units in the last place of the larger.
bool close(double a, double b, double relative = 1e-13)
{
    return std::fabs(a - b) <= relative * std::fmax(std::fabs(a), std::fabs(b))
        || std::fabs(a - b) < 1e-300;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// (1, 1), (2, 3), (3, 2), (4, 5): x̄ = 2.5, ȳ = 2.75, Sxx = 5, Sxy = 5.5,
// Syy = 8.75, so b = 1.1 and a = 0; the residuals are -0.1, 0.8, -1.3, 0.6,
// Σe² = 2.7 and s² = 1.35.
const QList<QPointF> kFour = { { 1, 1 }, { 2, 3 }, { 3, 2 }, { 4, 5 } };

} // namespace

class TestLinearFit : public QObject
{
    Q_OBJECT

private slots:
    void handWorked_data();
    void handWorked();
    void residualsInOrder();
    void shiftedByTenMillion_data();
    void shiftedByTenMillion();
    void leavesOutOnePoint();
    void twoPointsLeaveNoFreedom();
    void refused_data();
    void refused();
    void dataSetPointList();
    void certifiedReferenceData_data();
    void certifiedReferenceData();
};

void TestLinearFit::handWorked_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<FitModel>("model");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("intercept");
    QTest::addColumn<double>("slopeU");
    QTest::addColumn<double>("interceptU");
    QTest::addColumn<double>("sd");
    QTest::addColumn<double>("r2");

    QTest::newRow("four points") << kFour << FitModel::WithIntercept << 1.1 << 0.0
                                 << std::sqrt(1.35 / 5) << std::sqrt(1.35 * (0.25 + 6.25 / 5))
                                 << std::sqrt(1.35) << 1 - 2.7 / 8.75;
    // On a falling line exactly: no residual, no uncertainty.
    QTest::newRow("exact negative slope")
        << QList<QPointF> { { 0, 3 }, { 1, 1 }, { 2, -1 }, { 3, -3 }, { 4, -5 } }
        << FitModel::WithIntercept << -2.0 << 3.0 << 0.0 << 0.0 << 0.0 << 1.0;
    // All y equal: a horizontal line, which the points lie on.
    QTest::newRow("flat") << QList<QPointF> { { 1, 4 }, { 2, 4 }, { 5, 4 } }
                          << FitModel::WithIntercept << 0.0 << 4.0 << 0.0 << 0.0 << 0.0 << 1.0;
    // Through the origin: (1, 2), (2, 3), (3, 7): Σxy = 29, Σx² = 14, the
    // residuals -1/14, -16/14, 11/14, Σe² = 378/196 on 2 degrees of freedom,
    // Σy² = 62.
    QTest::newRow("through origin")
        << QList<QPointF> { { 1, 2 }, { 2, 3 }, { 3, 7 } } << FitModel::ThroughOrigin << 29.0 / 14
        << 0.0 << std::sqrt(189.0 / 196 / 14) << 0.0 << std::sqrt(189.0 / 196)
        << 1 - 378.0 / 196 / 62;
    // The same four points through the origin: Σxy = 33, Σx² = 30, Σy² = 39: the
    // same slope, as the intercept above is 0, on 3 degrees of freedom.
    QTest::newRow("four through origin")
        << kFour << FitModel::ThroughOrigin << 33.0 / 30 << 0.0
        << std::sqrt((39.0 - 33.0 * 33.0 / 30) / 3 / 30) << 0.0
        << std::sqrt((39.0 - 33.0 * 33.0 / 30) / 3) << 1 - (39.0 - 33.0 * 33.0 / 30) / 39;
}

void TestLinearFit::handWorked()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(FitModel, model);
    const std::vector<QPointF> data = ::points(points);
    const std::optional<LinearFit> fit = fitLine(data, model);
    QVERIFY(fit);
    QCOMPARE(fit->m_model, model);
    QCOMPARE(fit->m_points, int(points.size()));
    QFETCH(double, slope);
    QFETCH(double, intercept);
    QFETCH(double, slopeU);
    QFETCH(double, interceptU);
    QFETCH(double, sd);
    QFETCH(double, r2);
    // Zero results are compared absolutely: rounding may leave 1e-16.
    const auto check = [](double got, double want, const char *what) {
        const bool ok = want == 0.0 ? std::fabs(got) < 1e-14 : close(got, want, 1e-12);
        if (!ok)
            qWarning("%s: got %.17g, want %.17g", what, got, want);
        return ok;
    };
    QVERIFY(check(fit->m_slope, slope, "slope"));
    QVERIFY(check(fit->m_intercept, intercept, "intercept"));
    QVERIFY(check(fit->m_slopeUncertainty, slopeU, "slope uncertainty"));
    QVERIFY(check(fit->m_interceptUncertainty, interceptU, "intercept uncertainty"));
    QVERIFY(check(fit->m_residualSd, sd, "residual sd"));
    QVERIFY(check(fit->m_rSquared, r2, "r squared"));
}

void TestLinearFit::residualsInOrder()
{
    const std::vector<QPointF> data = points(kFour);
    const std::optional<LinearFit> fit = fitLine(data);
    QVERIFY(fit);
    const std::vector<double> residuals = residualsOf(data, *fit);
    const double expected[] = { -0.1, 0.8, -1.3, 0.6 };
    QCOMPARE(residuals.size(), std::size(expected));
    for (std::size_t i = 0; i < residuals.size(); ++i)
        QVERIFY2(std::fabs(residuals[i] - expected[i]) < 1e-14, qPrintable(QString::number(i)));
    QVERIFY(std::fabs(fit->valueAt(4) - 4.4) < 1e-14);

    const std::optional<LinearFit> origin = fitLine(data, FitModel::ThroughOrigin);
    QVERIFY(origin);
    const std::vector<double> fromOrigin = residualsOf(data, *origin);
    for (std::size_t i = 0; i < fromOrigin.size(); ++i)
        QVERIFY(std::fabs(fromOrigin[i] - (data[i].y() - 33.0 / 30 * data[i].x())) < 1e-14);
}

void TestLinearFit::shiftedByTenMillion_data()
{
    QTest::addColumn<double>("shift");
    QTest::newRow("1e7") << 1e7;
    QTest::newRow("-1e7") << -1e7;
    QTest::newRow("1e7 + 0.5") << 1e7 + 0.5;
}

// A common offset in x changes only the intercept: the slope, its
// uncertainty, the spread and the residuals stay as they were, to the last
// digits a report would show.
void TestLinearFit::shiftedByTenMillion()
{
    QFETCH(double, shift);
    const std::vector<QPointF> plain = points(kFour);
    const std::vector<QPointF> shifted = points(kFour, shift);
    const std::optional<LinearFit> a = fitLine(plain);
    const std::optional<LinearFit> b = fitLine(shifted);
    QVERIFY(a && b);
    QVERIFY(close(b->m_slope, 1.1, 1e-12));
    QVERIFY(close(b->m_slopeUncertainty, a->m_slopeUncertainty, 1e-12));
    QVERIFY(close(b->m_residualSd, a->m_residualSd, 1e-12));
    QVERIFY(close(b->m_rSquared, a->m_rSquared, 1e-12));
    QVERIFY(close(b->m_intercept, -1.1 * shift, 1e-12));
    const std::vector<double> ra = residualsOf(plain, *a);
    const std::vector<double> rb = residualsOf(shifted, *b);
    for (std::size_t i = 0; i < ra.size(); ++i)
        QVERIFY(std::fabs(ra[i] - rb[i]) < 1e-9);
    QVERIFY(std::fabs(b->valueAt(shift + 4) - 4.4) < 1e-9);
}

void TestLinearFit::leavesOutOnePoint()
{
    // The fourth point far off: left out, the other three lie on y = 2x.
    const std::vector<QPointF> data = points({ { 1, 2 }, { 2, 4 }, { 3, 6 }, { 4, 40 } });
    const std::optional<LinearFit> fit = fitLine(data, FitModel::WithIntercept, 3);
    QVERIFY(fit);
    QCOMPARE(fit->m_points, 3);
    QVERIFY(std::fabs(fit->m_slope - 2) < 1e-14);
    QVERIFY(std::fabs(fit->m_intercept) < 1e-14);
    QVERIFY(std::fabs(fit->m_residualSd) < 1e-14);
    // The residuals still cover every point, the left-out one included.
    const std::vector<double> residuals = residualsOf(data, *fit);
    QCOMPARE(residuals.size(), std::size_t(4));
    QVERIFY(std::fabs(residuals[3] - 32) < 1e-12);
    // An index beyond the points leaves none out.
    const std::optional<LinearFit> all = fitLine(data, FitModel::WithIntercept, 9);
    QVERIFY(all);
    QCOMPARE(all->m_points, 4);
}

void TestLinearFit::twoPointsLeaveNoFreedom()
{
    const std::vector<QPointF> data = points({ { 1, 5 }, { 3, 1 } });
    const std::optional<LinearFit> fit = fitLine(data);
    QVERIFY(fit);
    QVERIFY(std::fabs(fit->m_slope + 2) < 1e-14);
    QVERIFY(std::fabs(fit->m_intercept - 7) < 1e-14);
    QVERIFY(std::isnan(fit->m_slopeUncertainty));
    QVERIFY(std::isnan(fit->m_interceptUncertainty));
    QVERIFY(std::isnan(fit->m_residualSd));

    // Through the origin two points leave one degree of freedom.
    const std::optional<LinearFit> origin = fitLine(data, FitModel::ThroughOrigin);
    QVERIFY(origin);
    QVERIFY(std::isfinite(origin->m_slopeUncertainty));
    QCOMPARE(origin->m_interceptUncertainty, 0.0);
}

void TestLinearFit::refused_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<FitModel>("model");
    QTest::addColumn<int>("leftOut");
    QTest::newRow("none") << QList<QPointF> {} << FitModel::WithIntercept << -1;
    QTest::newRow("one") << QList<QPointF> { { 1, 1 } } << FitModel::WithIntercept << -1;
    QTest::newRow("one through origin")
        << QList<QPointF> { { 1, 1 } } << FitModel::ThroughOrigin << -1;
    QTest::newRow("two, one left out")
        << QList<QPointF> { { 1, 1 }, { 2, 2 } } << FitModel::WithIntercept << 0;
    QTest::newRow("all x equal") << QList<QPointF> { { 2, 1 }, { 2, 5 }, { 2, 7 } }
                                 << FitModel::WithIntercept << -1;
    QTest::newRow("all x zero through origin")
        << QList<QPointF> { { 0, 1 }, { 0, 5 } } << FitModel::ThroughOrigin << -1;
    QTest::newRow("NaN x") << QList<QPointF> { { 1, 1 }, { kNaN, 2 }, { 3, 3 } }
                           << FitModel::WithIntercept << -1;
    QTest::newRow("NaN y") << QList<QPointF> { { 1, 1 }, { 2, kNaN }, { 3, 3 } }
                           << FitModel::ThroughOrigin << -1;
    QTest::newRow("infinite y") << QList<QPointF> { { 1, 1 }, { 2, kInf }, { 3, 3 } }
                                << FitModel::WithIntercept << -1;
    QTest::newRow("infinite x") << QList<QPointF> { { -kInf, 1 }, { 2, 2 }, { 3, 3 } }
                                << FitModel::WithIntercept << -1;
    // Finite points whose squares overflow have no usable sums either.
    QTest::newRow("overflowing") << QList<QPointF> { { -1e300, 1 }, { 1e300, 2 }, { 0, 3 } }
                                 << FitModel::WithIntercept << -1;
}

void TestLinearFit::refused()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(FitModel, model);
    QFETCH(int, leftOut);
    QVERIFY(!fitLine(::points(points), model, leftOut));
}

// The list of points a data set holds is fitted as it stands, empty or not.
void TestLinearFit::dataSetPointList()
{
    QList<QPointF> points;
    QVERIFY(!fitLine(points));
    QVERIFY(residualsOf(points, LinearFit()).empty());
    points = kFour;
    const std::optional<LinearFit> fit = fitLine(points);
    QVERIFY(fit);
    QVERIFY(close(fit->m_slope, 1.1, 1e-13));
    QCOMPARE(residualsOf(points, *fit).size(), std::size_t(4));
    // A NaN point left out does not spoil the fit of the others.
    points[2] = QPointF(kNaN, kNaN);
    QVERIFY(!fitLine(points));
    QVERIFY(fitLine(points, FitModel::WithIntercept, 2));
}

void TestLinearFit::certifiedReferenceData_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<FitModel>("model");
    QTest::addColumn<double>("xShift");
    QTest::addColumn<double>("intercept");
    QTest::addColumn<double>("interceptU");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("slopeU");
    QTest::addColumn<double>("residualSd");
    QTest::addColumn<double>("rSquared");

    // The certified values of two public reference data sets for linear
    // least squares (tests/data/README.md), read from the files a student
    // would open.
    QTest::newRow("Norris") << QStringLiteral("norris.csv") << FitModel::WithIntercept << 0.0
                            << -0.262323073774029 << 0.232818234301152 << 1.00211681802045
                            << 0.429796848199937E-03 << 0.884796396144373 << 0.999993745883712;
    // Every x ten million larger, in tenths so that the shifted values are
    // whole numbers a double holds exactly (the tenths themselves are not):
    // the slope and its uncertainty are a tenth as large, the scatter and r²
    // stay, and the line at the old origin is the old intercept. Sums of
    // squares about zero would lose every digit here.
    QTest::newRow("Norris in tenths, shifted by 1e7")
        << QStringLiteral("norris.csv") << FitModel::WithIntercept << 1e7 << -0.262323073774029
        << kNaN << 1.00211681802045 / 10 << 0.429796848199937E-03 / 10 << 0.884796396144373
        << 0.999993745883712;
    QTest::newRow("NoInt1, through the origin")
        << QStringLiteral("nointercept1.tsv") << FitModel::ThroughOrigin << 0.0 << 0.0 << 0.0
        << 2.07438016528926 << 0.165289256198347E-01 << 3.56753034006338 << 0.999365492298663;
}

void TestLinearFit::certifiedReferenceData()
{
    QFETCH(QString, file);
    QFETCH(FitModel, model);
    QFETCH(double, xShift);
    QFETCH(double, intercept);
    QFETCH(double, interceptU);
    QFETCH(double, slope);
    QFETCH(double, slopeU);
    QFETCH(double, residualSd);
    QFETCH(double, rSquared);

    QFile data(QStringLiteral(PLOTWISE_TEST_DATA "/") + file);
    QVERIFY(data.open(QIODevice::ReadOnly));
    const MeasurementTable table = readMeasurements(data.readAll());
    QVERIFY2(table.read, qPrintable(table.reason));
    std::vector<QPointF> points;
    for (qsizetype i = 0; i < table.rows; ++i) {
        const double x = table.columns[0].values[std::size_t(i)];
        points.emplace_back(
            xShift == 0 ? x : std::round(10 * x) + xShift, table.columns[1].values[std::size_t(i)]);
    }

    const std::optional<LinearFit> fit = fitLine(points, model);
    QVERIFY(fit);
    // Ten significant digits at least.
    constexpr double kDigits = 1e-10;
    QVERIFY2(
        close(fit->m_slope, slope, kDigits), qPrintable(QString::number(fit->m_slope, 'g', 17)));
    QVERIFY2(close(fit->m_slopeUncertainty, slopeU, kDigits),
        qPrintable(QString::number(fit->m_slopeUncertainty, 'g', 17)));
    QVERIFY2(close(fit->m_residualSd, residualSd, kDigits),
        qPrintable(QString::number(fit->m_residualSd, 'g', 17)));
    QVERIFY2(close(fit->m_rSquared, rSquared, kDigits),
        qPrintable(QString::number(fit->m_rSquared, 'g', 17)));
    const double atOldOrigin = fit->valueAt(xShift);
    QVERIFY2(close(atOldOrigin, intercept, kDigits) || (intercept == 0 && atOldOrigin == 0),
        qPrintable(QString::number(atOldOrigin, 'g', 17)));
    if (!std::isnan(interceptU))
        QVERIFY2(close(fit->m_interceptUncertainty, interceptU, kDigits),
            qPrintable(QString::number(fit->m_interceptUncertainty, 'g', 17)));
}

QTEST_MAIN(TestLinearFit)
#include "tst_linearfit.moc"
