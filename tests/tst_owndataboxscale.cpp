// SPDX-License-Identifier: MIT
// The scale typed into the boxes of the own-data graph: what "Check my scale"
// and Enter read from them, "Scale for me" filling them, the graph's pixels
// following the typed scale, bad and extreme input, the residual plot hiding
// them, the picture writing their values, their texts brought back after a
// restart, and the scale by keys in the window. Run at ratio 1 and,
// registered again, at ratio 2.
#include "owndataboxesfixture.h"

class TestOwnDataBoxScale : public OwnDataBoxesFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checkMyScaleReadsTheBoxes_data();
    void checkMyScaleReadsTheBoxes();
    void enterInABoxChecksTheScale();
    void scaleForMeFillsTheBoxes();
    void scaleForMeFitsLargeValuesIntoTheBoxes();
    void graphFollowsTheTypedScale();
    void badBoxesKeepTheRecipesPicture_data();
    void badBoxesKeepTheRecipesPicture();
    void extremeScalesKeepThePictureWhole_data();
    void extremeScalesKeepThePictureWhole();
    void residualPlotHidesTheBoxes();
    void pictureWritesTheValuesOfTheBoxes();
    void textsComeBackAfterARestart();
    void scaleByKeysInTheWindow();
};

void TestOwnDataBoxScale::initTestCase()
{
    startTests();
}

// Typed by keys, checked by the button: the pane says what the check of the
// typed values says, naming the data's own values.
void TestOwnDataBoxScale::checkMyScaleReadsTheBoxes_data()
{
    QTest::addColumn<QStringList>("vertical");
    QTest::addColumn<QStringList>("horizontal");
    QTest::addColumn<QString>("message");

    const QString correct = u"Correct! Your scale includes every point, leaves little to spare "
                            u"and steps evenly: the vertical axis runs from 0 to 100 in steps of "
                            u"25, and the horizontal axis runs from 0 to 10 in steps of 2.5."_s;
    QTest::newRow("correct") << kGoodV << kGoodH << correct;
    QTest::newRow("an empty box counts as 0")
        << QStringList { QString(), u"25"_s, u"50"_s, u"75"_s, u"100"_s } << kGoodH << correct;
    QTest::newRow("letters in a vertical box")
        << QStringList { u"0"_s, u"25"_s, u"abc"_s, u"75"_s, u"100"_s } << kGoodH
        << u"The text \"abc\" you entered in the vertical axis box 2 places above the lower left "
           u"corner of the graph does not represent a number.\n\nDelete this text and type in a "
           u"valid number."_s;
    QTest::newRow("a letter in a horizontal box")
        << kGoodV << QStringList { u"0"_s, u"2.5"_s, u"5"_s, u"7.5"_s, u"1O"_s }
        << u"The text \"1O\" you entered in the horizontal axis box 4 places to the right of the "
           u"lower left corner of the graph does not represent a number.\n\nDelete this text and "
           u"type in a valid number."_s;
    QTest::newRow("every vertical box empty")
        << QStringList { QString(), QString(), QString(), QString(), QString() } << kGoodH
        << u"The vertical axis scaling values are reversed. The smallest value should be at the "
           u"lower left corner of the graph, and the largest value should be at the upper left "
           u"corner of the graph.\n\nDelete the vertical axis scaling values and type in a valid "
           u"set."_s;
    QTest::newRow("horizontal decreasing")
        << kGoodV << QStringList { u"10"_s, u"7.5"_s, u"5"_s, u"2.5"_s, u"0"_s }
        << u"The horizontal axis scaling values are reversed. The smallest value should be at the "
           u"lower left corner of the graph, and the largest value should be at the lower right "
           u"corner of the graph.\n\nDelete the horizontal axis scaling values and type in a valid "
           u"set."_s;
    QTest::newRow("vertical misses the lowest point")
        << QStringList { u"20"_s, u"40"_s, u"60"_s, u"80"_s, u"100"_s } << kGoodH
        << u"The vertical axis range\n\n100 - 20 = 80\n\ndoes not include all of the data "
           u"points. The smallest y value, 12, lies below your bottom box, 20.\n\nTake another "
           u"look at the data points and find a range that includes all of the data values. "
           u"Delete the vertical axis scaling values and type in a valid set."_s;
    QTest::newRow("horizontal too large")
        << kGoodV << QStringList { u"-10"_s, u"-5"_s, u"0"_s, u"5"_s, u"10"_s }
        << u"The horizontal axis range\n\n10 - -10 = 20\n\nis too large for the given data "
           u"points. Your leftmost box, -10, lies 11.2 to the left of the smallest x value, 1.2, "
           u"more than half the span of the x values (4.25).\n\nTake another look at the data "
           u"points and find a range that more closely matches these values. Delete the "
           u"horizontal axis scaling values and type in a valid set."_s;
    QTest::newRow("vertical uneven")
        << QStringList { u"0"_s, u"25"_s, u"50"_s, u"80"_s, u"100"_s } << kGoodH
        << u"The scaling of the vertical axis is not uniform. The intervals are\n\n"
           u"\t25 - 0 = 25\n\t50 - 25 = 25\n\t80 - 50 = 30\n\t100 - 80 = 20\n\nDelete the "
           u"vertical axis scaling values and type in a valid set."_s;
}

void TestOwnDataBoxScale::checkMyScaleReadsTheBoxes()
{
    QFETCH(QStringList, vertical);
    QFETCH(QStringList, horizontal);
    QFETCH(QString, message);
    Workspace w(m_dir.filePath(u"check.ini"_s), m_dir.filePath(u"kept"_s));
    fillLab(w.session);
    w.typeAxis(Axis::Vertical, vertical);
    w.typeAxis(Axis::Horizontal, horizontal);
    QCOMPARE(w.link->boxes()->texts(Axis::Vertical), vertical);
    QCOMPARE(w.link->boxes()->texts(Axis::Horizontal), horizontal);
    auto *check = w.pane->findChild<QPushButton *>(u"checkScaleButton"_s);
    QVERIFY(check);
    QTest::mouseClick(check, Qt::LeftButton);
    const QString results = w.pane->results()->toPlainText();
    QVERIFY2(results.startsWith(message), qPrintable(results));
    // The check left the boxes as typed.
    QCOMPARE(w.link->boxes()->texts(Axis::Vertical), vertical);
    QCOMPARE(w.link->boxes()->texts(Axis::Horizontal), horizontal);
}

// Enter in a box checks the typed scale, as Enter does in the lessons'
// boxes; the line is left unjudged.
void TestOwnDataBoxScale::enterInABoxChecksTheScale()
{
    Workspace w(m_dir.filePath(u"enter.ini"_s), m_dir.filePath(u"kept"_s));
    QApplication::setActiveWindow(&w.window);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    fillLab(w.session);
    w.typeAxis(Axis::Vertical, kGoodV);
    w.typeAxis(Axis::Horizontal, { u"0"_s, u"2"_s, u"5"_s, u"7.5"_s, u"10"_s });
    QSignalSpy checked(&w.session, &WorkspaceSession::scaleChecked);
    QSignalSpy compared(&w.session, &WorkspaceSession::lineCompared);
    QLineEdit *box = w.box("xAxisBox4");
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(checked.count(), 1);
    QVERIFY2(checked.first().first().toString().startsWith(
                 u"The scaling of the horizontal axis is not uniform."_s),
        qPrintable(checked.first().first().toString()));
    QVERIFY(w.pane->results()->toPlainText().startsWith(
        u"The scaling of the horizontal axis is not uniform."_s));
    QCOMPARE(compared.count(), 0);
    QVERIFY(box->hasFocus());
    // Put right, and Enter on the keypad.
    w.Type(Axis::Horizontal, 1, u"2.5"_s);
    box = w.box("xAxisBox1");
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(checked.count(), 2);
    QVERIFY(checked.last().first().toString().startsWith(u"Correct!"_s));
}

// "Scale for me" writes the recipe's values into the boxes, the graph takes
// that scale, and checked, the scale is correct.
void TestOwnDataBoxScale::scaleForMeFillsTheBoxes()
{
    Workspace w(m_dir.filePath(u"recipe.ini"_s), m_dir.filePath(u"kept"_s));
    fillLab(w.session);
    w.Type(Axis::Vertical, 2, u"xyz"_s);
    auto *recipe = w.pane->findChild<QPushButton *>(u"scaleForMeButton"_s);
    QVERIFY(recipe);
    QTest::mouseClick(recipe, Qt::LeftButton);
    QCOMPARE(w.link->boxes()->texts(Axis::Vertical), kGoodV);
    QCOMPARE(w.link->boxes()->texts(Axis::Horizontal), kGoodH);
    QCOMPARE(w.session.verticalTexts(), kGoodV);
    QCOMPARE(w.view->axes().m_yMin, 0.0);
    QCOMPARE(w.view->axes().m_yRange, 100.0);
    QCOMPARE(w.view->axes().m_xRange, 10.0);
    QVERIFY(w.pane->results()->toPlainText().contains(u"Vertical axis, Voltage (V)"_s));
    QTest::mouseClick(w.pane->findChild<QPushButton *>(u"checkScaleButton"_s), Qt::LeftButton);
    QVERIFY2(w.pane->results()->toPlainText().startsWith(u"Correct!"_s),
        qPrintable(w.pane->results()->toPlainText()));
}

// Values in the billions: the recipe writes "2000000000", which no box is
// wide enough for; the boxes show the same values as "2e9", the graph takes
// them, and checked, the scale typed back from the boxes is correct.
void TestOwnDataBoxScale::scaleForMeFitsLargeValuesIntoTheBoxes()
{
    Workspace w(m_dir.filePath(u"large.ini"_s), m_dir.filePath(u"kept"_s));
    fill(w.session, { { u"1.2"_s, u"1.0e9"_s }, { u"9.7"_s, u"7.9e9"_s } });
    const OwnScale scale = w.session.scaleForMe();
    QVERIFY(scale.up.found);
    QCOMPARE(scale.up.texts.last(), u"8000000000"_s);
    const QStringList shown = w.link->boxes()->texts(Axis::Vertical);
    QCOMPARE(shown, QStringList({ u"0"_s, u"2e9"_s, u"4e9"_s, u"6e9"_s, u"8e9"_s }));
    for (int i = 0; i < kOwnScaleBoxes; ++i)
        QVERIFY(static_cast<GraphEdit *>(w.box(Axis::Vertical, i))->fits(shown[i]));
    QCOMPARE(w.view->axes().m_yRange, 8e9);
    // An edit in another box sends what the boxes show: the same values.
    w.Type(Axis::Horizontal, 0, u"0"_s);
    QCOMPARE(w.session.verticalTexts(), shown);
    QCOMPARE(w.view->axes().m_yRange, 8e9);
    QCOMPARE(w.session.checkScale().result, ResultCode::Correct);
}

// Points at (15, 25) and (3, 80) on a scale typed 0 to 20 across and 0 to
// 100 up: their markers sit at three quarters and 15 % across the plot, a
// quarter and 80 % up; the recipe's scale puts them elsewhere.
void TestOwnDataBoxScale::graphFollowsTheTypedScale()
{
    Workspace w(m_dir.filePath(u"pixels.ini"_s), m_dir.filePath(u"kept"_s));
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    fill(w.session, { { u"15"_s, u"25"_s }, { u"3"_s, u"80"_s } });
    const QImage recipe = w.paint();
    w.typeAxis(Axis::Horizontal, { u"0"_s, u"5"_s, u"10"_s, u"15"_s, u"20"_s });
    w.typeAxis(Axis::Vertical, kGoodV);
    QCOMPARE(w.view->axes().m_xMin, 0.0);
    QCOMPARE(w.view->axes().m_xRange, 20.0);
    const QImage typed = w.paint();
    QVERIFY(typed != recipe);
    const QRect plot = w.view->graphLayout().plot;
    const auto at = [&plot](double fx, double fy) {
        return QPoint(int(plot.left() + plot.width() * fx),
            int(plot.top() + plot.height() - plot.height() * fy));
    };
    QVERIFY(isMarker(typed, at(0.75, 0.25)));
    QVERIFY(isMarker(typed, at(0.15, 0.80)));
    // Inside the plot nothing but the two markers is green: no marker is
    // drawn at a place the recipe's scale would give.
    const int reach = int(std::ceil(PointSet::kDefaultMarkerSize * expectedRatio())) + 1;
    const QPoint first = at(0.75, 0.25);
    const QPoint second = at(0.15, 0.80);
    int green = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x) {
            if (!isMarker(typed, QPoint(x, y)))
                continue;
            ++green;
            const bool near = (std::abs(x - first.x()) <= reach && std::abs(y - first.y()) <= reach)
                || (std::abs(x - second.x()) <= reach && std::abs(y - second.y()) <= reach);
            QVERIFY2(near, qPrintable(u"green at %1, %2"_s.arg(x).arg(y)));
        }
    QVERIFY(green >= 2);
    // A letter in a box, a box emptied: back to the recipe's scale, pixel
    // for pixel.
    w.Type(Axis::Horizontal, 3, u"1x"_s);
    w.Type(Axis::Vertical, 0, QString());
    QCOMPARE(w.paint(), recipe);
}

// Whatever is wrong in a box (letters, empty boxes, values that fall or are
// all the same, a span beyond the doubles), the graph keeps the recipe's
// scale and its picture is the one drawn with the boxes empty; the check
// names the fault.
void TestOwnDataBoxScale::badBoxesKeepTheRecipesPicture_data()
{
    QTest::addColumn<QStringList>("horizontal");
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<QString>("named");

    QTest::newRow("letters") << QStringList { u"0"_s, u"a"_s, u"5"_s, u"7.5"_s, u"10"_s } << true
                             << u"The text \"a\" you entered in the horizontal axis box"_s;
    QTest::newRow("empty boxes") << QStringList { u"0"_s, u"2.5"_s, QString(), u""_s, u"10"_s }
                                 << true << u"The scaling of the horizontal axis is not uniform"_s;
    QTest::newRow("decreasing") << QStringList { u"10"_s, u"7.5"_s, u"5"_s, u"2.5"_s, u"0"_s }
                                << true << u"The horizontal axis scaling values are reversed"_s;
    QTest::newRow("all the same") << QStringList { u"5"_s, u"5"_s, u"5"_s, u"5"_s, u"5"_s } << true
                                  << u"The horizontal axis scaling values are reversed"_s;
    QTest::newRow("a sign alone") << QStringList { u"-"_s, u"."_s, u"e"_s, u"+"_s, u"1e"_s } << true
                                  << u"The text \"-\" you entered in the horizontal axis box"_s;
    QTest::newRow("a span beyond the doubles") << QStringList { u"-1e308"_s, u"-5e307"_s, u"0"_s,
        u"5e307"_s, u"1e308"_s } << false << u"The horizontal axis range\n\n"_s;
    QTest::newRow("too large for a double") << QStringList { u"0"_s, u"1"_s, u"2"_s, u"3"_s,
        u"1e999"_s } << false << u"The text \"1e999\" you entered in the horizontal axis box"_s;
}

void TestOwnDataBoxScale::badBoxesKeepTheRecipesPicture()
{
    QFETCH(QStringList, horizontal);
    QFETCH(bool, byKeys);
    QFETCH(QString, named);
    Workspace w(m_dir.filePath(u"bad.ini"_s), m_dir.filePath(u"kept"_s));
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    fillLab(w.session);
    const QImage recipe = w.paint();
    const double xMin = w.view->axes().m_xMin;
    const double xRange = w.view->axes().m_xRange;
    if (byKeys)
        w.typeAxis(Axis::Horizontal, horizontal);
    else
        w.session.setAxisTexts(w.session.verticalTexts(), horizontal);
    QCOMPARE(w.link->boxes()->texts(Axis::Horizontal), horizontal);
    w.typeAxis(Axis::Vertical, kGoodV);
    QCOMPARE(w.view->axes().m_xMin, xMin);
    QCOMPARE(w.view->axes().m_xRange, xRange);
    QCOMPARE(w.paint(), recipe);
    const OwnScaleVerdict verdict = w.session.checkScale();
    QVERIFY(verdict.result != ResultCode::Correct);
    QVERIFY2(w.pane->results()->toPlainText().startsWith(named),
        qPrintable(w.pane->results()->toPlainText()));
}

// Rising values at the ends of the doubles are a scale the graph takes: the
// points land far outside the plot, and the picture still has its frame and
// no marker inside it.
void TestOwnDataBoxScale::extremeScalesKeepThePictureWhole_data()
{
    QTest::addColumn<QStringList>("horizontal");
    QTest::newRow("steps of 1e-300")
        << QStringList { u"0"_s, u"1e-300"_s, u"2e-300"_s, u"3e-300"_s, u"4e-300"_s };
    QTest::newRow("far above the data")
        << QStringList { u"1e300"_s, u"2e300"_s, u"3e300"_s, u"4e300"_s, u"5e300"_s };
    QTest::newRow("far below the data")
        << QStringList { u"-5e300"_s, u"-4e300"_s, u"-3e300"_s, u"-2e300"_s, u"-1e300"_s };
}

void TestOwnDataBoxScale::extremeScalesKeepThePictureWhole()
{
    QFETCH(QStringList, horizontal);
    Workspace w(m_dir.filePath(u"extreme.ini"_s), m_dir.filePath(u"kept"_s));
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    fillLab(w.session);
    w.session.setAxisTexts(kGoodV, horizontal);
    QCOMPARE(w.link->boxes()->texts(Axis::Horizontal), horizontal);
    const QImage picture = w.paint();
    const QRect plot = w.view->graphLayout().plot;
    QVERIFY(plot.width() > 0 && plot.height() > 0);
    const QRgb frame = picture.pixel(plot.left(), plot.top() + plot.height() / 2);
    QCOMPARE(QColor(frame), w.view->axes().m_frameColor);
    for (int y = plot.top() + 2; y < plot.bottom() - 1; ++y)
        for (int x = plot.left() + 2; x < plot.right() - 1; ++x)
            QVERIFY2(!isMarker(picture, QPoint(x, y)), qPrintable(u"%1, %2"_s.arg(x).arg(y)));
    QVERIFY(w.session.checkScale().result != ResultCode::Correct);
}

// The residual plot's vertical axis is not the student's scale: the boxes go
// and the ticks show their values; back on the points, the boxes come back
// with their texts, at their ticks.
void TestOwnDataBoxScale::residualPlotHidesTheBoxes()
{
    Workspace w(m_dir.filePath(u"residuals.ini"_s), m_dir.filePath(u"kept"_s));
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    fillLab(w.session);
    w.typeAxis(Axis::Vertical, kGoodV);
    const QImage points = w.paint();
    w.session.showFit(true);
    w.session.showResidualPlot(true);
    QVERIFY(w.view->showsResiduals());
    QVERIFY(!w.view->axes().m_editMode);
    for (int i = 0; i < kOwnScaleBoxes; ++i) {
        QVERIFY(!w.box(Axis::Vertical, i)->isVisible());
        QVERIFY(!w.box(Axis::Horizontal, i)->isVisible());
    }
    w.paint();
    QVERIFY(w.view->graphLayout().xBoxTopLeft.isEmpty());
    w.session.showResidualPlot(false);
    QVERIFY(w.view->axes().m_editMode);
    QCOMPARE(w.link->boxes()->texts(Axis::Vertical), kGoodV);
    w.paint();
    for (int i = 0; i < kOwnScaleBoxes; ++i) {
        QVERIFY(w.box(Axis::Vertical, i)->isVisible());
        QCOMPARE(w.box(Axis::Vertical, i)->pos(), w.view->graphLayout().yBoxTopLeft[i]);
    }
}

// The boxes are widgets on the pane: its own picture has nothing under
// them. The exported picture writes the typed values at its ticks instead,
// with the decimals they need, up to those typed.
void TestOwnDataBoxScale::pictureWritesTheValuesOfTheBoxes()
{
    Workspace w(m_dir.filePath(u"page.ini"_s), m_dir.filePath(u"kept"_s));
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    fillLab(w.session);
    w.typeAxis(Axis::Vertical, kGoodV);
    w.typeAxis(Axis::Horizontal, kGoodH);
    const QImage pane = w.paint();
    const OwnDataPage page = ownDataPageOf(*w.view, w.session);
    QVERIFY(page.axes.m_editMode);
    GraphAxes drawn;
    ownDataPageAxes(page.axes, drawn);
    QVERIFY(!drawn.m_editMode);
    QVERIFY(!drawn.hasEditBoxes());
    QCOMPARE(drawn.m_xRange, 10.0);
    QCOMPARE(drawn.tickText(Axis::Horizontal, 7.5), u"7.5"_s);
    QCOMPARE(drawn.tickText(Axis::Horizontal, 5.0), u"5"_s);
    QCOMPARE(drawn.tickText(Axis::Vertical, 75.0), u"75"_s);
    const QRgb frame = page.axes.m_frameColor.rgb() | 0xFF000000;
    const auto inked = [frame](const QImage &image, const QRect &band) {
        int n = 0;
        for (int y = std::max(band.top(), 0); y <= std::min(band.bottom(), image.height() - 1); ++y)
            for (int x = std::max(band.left(), 0); x <= std::min(band.right(), image.width() - 1);
                 ++x)
                n += image.pixel(x, y) == frame;
        return n;
    };
    // Under the pane's boxes: nothing drawn.
    const double ratio = expectedRatio();
    for (int i = 0; i < kOwnScaleBoxes; ++i) {
        const QRect box = w.box(Axis::Horizontal, i)->geometry();
        const QRect under(int(box.left() * ratio), int(box.top() * ratio), int(box.width() * ratio),
            int(box.height() * ratio));
        QCOMPARE(inked(pane, under), 0);
    }
    // The picture has a value under each tick of its bottom edge.
    const QSize size(640, 560);
    const QImage picture = renderOwnDataPicture(page, size, 96, 10000);
    QVERIFY(!picture.isNull());
    QImage probe(size, QImage::Format_RGB32);
    probe.setDotsPerMeterX(qRound(96 / 0.0254));
    probe.setDotsPerMeterY(qRound(96 / 0.0254));
    GraphLayout graph;
    {
        platform::ExactPainter surface(&probe);
        graph = layOutGraph(drawn, surface, layOutOwnDataPage(surface, page, size).graph.size());
    }
    const int band = graph.xTickBox.height();
    for (int i = 0; i < kOwnScaleBoxes; ++i) {
        const QPoint tick = valueToPixel(drawn, graph, i * 2.5, 0.0);
        const QRect under(
            tick.x() - graph.xTickBox.width() / 2, tick.y() + 2, graph.xTickBox.width(), band);
        QVERIFY2(inked(picture, under) > 0, qPrintable(QString::number(i)));
    }
}

// Remembered on closing, the typed texts come back in the boxes of the next
// run, the graph on their scale.
void TestOwnDataBoxScale::textsComeBackAfterARestart()
{
    const QString ini = m_dir.filePath(u"restart.ini"_s);
    const QString keep = m_dir.filePath(u"restart-kept"_s);
    const QStringList horizontal { u"0"_s, u"3"_s, u"6"_s, u"9"_s, u"12"_s };
    {
        Workspace w(ini, keep);
        fillLab(w.session);
        w.typeAxis(Axis::Vertical, kGoodV);
        w.typeAxis(Axis::Horizontal, horizontal);
        w.session.remember();
    }
    Workspace w(ini, keep);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QSignalSpy finished(&w.session, &WorkspaceSession::openFinished);
    QVERIFY(w.session.restore());
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(w.link->boxes()->texts(Axis::Vertical), kGoodV);
    QCOMPARE(w.link->boxes()->texts(Axis::Horizontal), horizontal);
    QCOMPARE(w.box("xAxisBox4")->text(), u"12"_s);
    QCOMPARE(w.view->axes().m_xRange, 12.0);
    QCOMPARE(w.view->axes().m_yRange, 100.0);
    w.paint();
    QCOMPARE(w.box("xAxisBox4")->pos(), w.view->graphLayout().xBoxTopLeft[4]);
}

// In the program's window, by keys alone: F6 from the table to the graph,
// Tab into the top vertical box, the scale typed round the boxes, "Check my
// scale" pressed by Space; closed and started again, the boxes hold the
// scale.
void TestOwnDataBoxScale::scaleByKeysInTheWindow()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString path = m_dir.filePath(u"lab.csv"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("Current (mA),Voltage (V)\n1.2,12\n3.5,45\n9.7,89\n6.1,60\n");
    }
    const auto opened = [](shelltest::RunningApp &run, const QString &file) {
        return QTest::qWaitFor(
            [&run, file] {
                WorkspaceSession &session = *run.frame().workspaceSession();
                return !session.isOpening() && session.filePath() == file;
            },
            10000);
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, k, modifiers);
    };
    {
        shelltest::RunningApp run(data.path());
        QVERIFY(run.started());
        run.frame().openDataFile(path);
        QVERIFY(opened(run, path));
        OwnDataView *view = run.frame().ownDataView();
        QVERIFY(view && view->isVisible());
        WorkspacePane &pane = *run.frame().workspacePane();
        QVERIFY(pane.isAncestorOf(QApplication::focusWidget()));
        key(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), view);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"yAxisBox4"_s);
        for (const QString &text : { u"100"_s, u"75"_s, u"50"_s, u"25"_s, u"0"_s, u"0"_s, u"2.5"_s,
                 u"5"_s, u"7.5"_s, u"10"_s }) {
            QTest::keyClicks(QApplication::focusWidget(), text);
            key(Qt::Key_Tab);
        }
        WorkspaceSession &session = *run.frame().workspaceSession();
        QCOMPARE(session.verticalTexts(), kGoodV);
        QCOMPARE(session.horizontalTexts(), kGoodH);
        auto *check = pane.findChild<QPushButton *>(u"checkScaleButton"_s);
        QVERIFY(check);
        check->setFocus(Qt::TabFocusReason);
        QVERIFY(QTest::qWaitFor([check] { return check->hasFocus(); }));
        QTest::keyClick(check, Qt::Key_Space);
        QVERIFY2(pane.results()->toPlainText().startsWith(u"Correct! Your scale includes every "
                                                          u"point"_s),
            qPrintable(pane.results()->toPlainText()));
        QVERIFY(run.frame().close());
    }
    shelltest::RunningApp run(data.path());
    QVERIFY(run.started());
    QVERIFY(run.frame().inWorkspace());
    QVERIFY(opened(run, path));
    OwnDataView *view = run.frame().ownDataView();
    for (int i = 0; i < kOwnScaleBoxes; ++i) {
        auto *y = view->findChild<QLineEdit *>(u"yAxisBox%1"_s.arg(i));
        auto *x = view->findChild<QLineEdit *>(u"xAxisBox%1"_s.arg(i));
        QVERIFY(x && y);
        QCOMPARE(y->text(), kGoodV[i]);
        QCOMPARE(x->text(), kGoodH[i]);
    }
    QCOMPARE(view->axes().m_yRange, 100.0);
}

QTEST_MAIN(TestOwnDataBoxScale)
#include "tst_owndataboxscale.moc"
