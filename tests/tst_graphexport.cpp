// SPDX-License-Identifier: MIT
// Export of the graph as PNG: the format from the suffix, nothing without a
// graph, the pane's picture and another size, and the page area.
#include "graphexportfixture.h"

#include <QTest>

// Runs the export functions on screens of one view and document that the fixture holds and its
// tests share. The _data slots feed rows to the test of the same name. The export tests enter a
// screen, write into the fixture's directory, then compare the file, or its absence, with what the
// view holds. Those that write a PNG also note the plot and the model first and expect both
// unchanged afterwards. A test that resizes the view has to put it back to kClient for the next
// one. The suffix and page area tests are plain calculations and need no screen.
class TestGraphExport : public QObject, private GraphExportFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formatFromSuffix_data();
    void formatFromSuffix();
    void nothingWithoutGraph_data();
    void nothingWithoutGraph();
    void pngEqualsThePanesPicture_data();
    void pngEqualsThePanesPicture();
    void pngAtAnotherSize();
    void pageAreaFillsAndCentres_data();
    void pageAreaFillsAndCentres();
};

// Qt Test runs a slot of this name once before the first test; the fixture's own setup has another
// name, so it has to be called from here.
void TestGraphExport::initTestCase()
{
    setUpTestCase();
}

void TestGraphExport::cleanupTestCase()
{
    tearDownTestCase();
}

void TestGraphExport::formatFromSuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format");
    QTest::newRow("png") << u"/tmp/a.png"_s << int(GraphExportFormat::Png);
    QTest::newRow("upper case") << u"/tmp/a.PDF"_s << int(GraphExportFormat::Pdf);
    // Only the part after the last dot counts.
    QTest::newRow("svg") << u"b.c.svg"_s << int(GraphExportFormat::Svg);
    QTest::newRow("other") << u"/tmp/a.jpg"_s << int(GraphExportFormat::None);
    // Without a dot the name is no suffix, even where it spells one.
    QTest::newRow("none") << u"/tmp/png"_s << int(GraphExportFormat::None);
}

void TestGraphExport::formatFromSuffix()
{
    QFETCH(QString, path);
    QFETCH(int, format);
    QCOMPARE(int(exportFormatOfPath(path)), format);
}

void TestGraphExport::nothingWithoutGraph_data()
{
    QTest::addColumn<int>("screen");
    // The banners; the lesson ends show their summary, which exports.
    for (int n : { 0, 1, 15, 23, 35, 45, kLastScreen })
        QTest::addRow("screen %d", n) << n;
}

void TestGraphExport::nothingWithoutGraph()
{
    QFETCH(int, screen);
    enter(screen);
    QVERIFY(!canExportGraph(*m_view));
    // The screen number keeps the rows' files apart in the shared directory.
    const QString base = m_dir.filePath(u"none%1"_s.arg(screen));
    // Each export is called although canExportGraph() has said no, so each must refuse by itself
    // and leave no file behind.
    QVERIFY(!exportGraphPng(*m_view, base + u".png"_s, kClient));
    QVERIFY(!exportGraphPdf(*m_view, base + u".pdf"_s));
    QVERIFY(!exportGraphSvg(*m_view, base + u".svg"_s));
    for (const char *suffix : { ".png", ".pdf", ".svg" })
        QVERIFY(!QFile::exists(base + QLatin1String(suffix)));
}

void TestGraphExport::pngEqualsThePanesPicture_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("scaling example") << 2;
    QTest::newRow("scaling exercise, edit boxes") << 4;
    QTest::newRow("line fit") << 18;
    QTest::newRow("least squares") << 38;
    QTest::newRow("residual plot") << 48;
    QTest::newRow("steepest and shallowest lines") << 49;
}

void TestGraphExport::pngEqualsThePanesPicture()
{
    QFETCH(int, screen);
    enter(screen);
    QVERIFY(canExportGraph(*m_view));
    const PlotRect before = plot(*m_view);
    const QString model = modelSnapshot(*m_doc);
    const QString path = m_dir.filePath(u"pane%1.png"_s.arg(screen));
    // Exported at the view's own size, so the two pictures can be compared pixel for pixel.
    QVERIFY(exportGraphPng(*m_view, path, m_view->size()));
    QImage written(path);
    QVERIFY(!written.isNull());
    // QImage's comparison also fails on differing formats, and a PNG may load in another one than
    // the picture has, so both are brought to RGB32.
    const QImage pane = m_view->picture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), pane);
    QCOMPARE(plot(*m_view), before);
    QCOMPARE(modelSnapshot(*m_doc), model);
}

void TestGraphExport::pngAtAnotherSize()
{
    enter(18);
    const PlotRect before = plot(*m_view);
    const QString model = modelSnapshot(*m_doc);
    const QSize size(1400, 900);
    const QString path = m_dir.filePath(u"large.png"_s);
    QVERIFY(exportGraphPng(*m_view, path, size));
    const QImage written = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(written.size(), size);
    // The same picture a pane of that size would show.
    m_view->resize(size);
    // repaint() paints at once, while update() would wait for the event loop and leave the old
    // picture for the comparison.
    m_view->repaint();
    QCOMPARE(written, m_view->picture().convertToFormat(QImage::Format_RGB32));
    // The plot noted above belongs to the kClient size, so the view returns to it before the
    // comparison.
    m_view->resize(kClient);
    m_view->repaint();
    QCOMPARE(plot(*m_view), before);
    QCOMPARE(modelSnapshot(*m_doc), model);
    // Absurd sizes write nothing.
    QVERIFY(!exportGraphPng(*m_view, m_dir.filePath(u"huge.png"_s), QSize(kMaxExportSide + 1, 10)));
    // One side of zero is enough to be refused.
    QVERIFY(!exportGraphPng(*m_view, m_dir.filePath(u"empty.png"_s), QSize(0, 10)));
}

void TestGraphExport::pageAreaFillsAndCentres_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("pane");
    QTest::addColumn<QRect>("area");
    // A4 at 1200 dpi, as the PDF printer has it, upright and lying.
    QTest::newRow("wide pane, page lying")
        << QSize(13699, 9583) << QSize(700, 520) << QRect(549, 111, 12600, 9360);
    // 9583 / 520 gives 18 and 13699 / 700 gives 19, so the scale is 18; the margins left over, 223
    // and 1099, halve to 111 and 549.
    QTest::newRow("tall pane, page upright")
        << QSize(9583, 13699) << QSize(520, 700) << QRect(111, 549, 9360, 12600);
    QTest::newRow("very wide pane: the width decides")
        << QSize(13699, 9583) << QSize(1500, 300) << QRect(99, 3441, 13500, 2700);
    // The whole-number scale would be 0 here but stays at 1, so the area overhangs the page and
    // its corner is negative: (400 - 700) / 2 = -150.
    QTest::newRow("pane larger than the page: one to one, centred")
        << QSize(400, 300) << QSize(700, 520) << QRect(-150, -110, 700, 520);
    QTest::newRow("no pane") << QSize(400, 300) << QSize() << QRect();
}

// The graph takes as many whole page pixels per pane pixel as fit both ways,
// so that a further one would not fit, and lies in the middle of the page.
void TestGraphExport::pageAreaFillsAndCentres()
{
    QFETCH(QSize, page);
    QFETCH(QSize, pane);
    QFETCH(QRect, area);
    QCOMPARE(exportPageArea(page, pane), area);
    // Without a pane there is no scale to work out, and the checks below would mean nothing.
    if (area.isEmpty())
        return;
    const int scale = area.width() / pane.width();
    QCOMPARE(area.size(), pane * scale);
    QVERIFY(
        pane.width() * (scale + 1) > page.width() || pane.height() * (scale + 1) > page.height());
    // QRect::right() is the last pixel inside, hence the - 1. An odd remainder cannot be halved,
    // so the margins may differ by one: 549 and 550 in the first row.
    QVERIFY(std::abs(area.left() - (page.width() - 1 - area.right())) <= 1);
    QVERIFY(std::abs(area.top() - (page.height() - 1 - area.bottom())) <= 1);
    // A square pane would count as upright.
    QCOMPARE(exportOrientation(pane),
        pane.width() > pane.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// Supplies main() with the application object the widgets need. The .moc file is included after it
// because the Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(TestGraphExport)
#include "tst_graphexport.moc"
