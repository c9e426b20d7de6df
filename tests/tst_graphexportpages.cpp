// SPDX-License-Identifier: MIT
// Export of the graph as PDF and SVG pages: the printed page's drawing
// filling them, centred, black on white, and a typed scale read as typed.
#include "graphexportfixture.h"

#include <QTest>

namespace {

constexpr int kRasterDpi = 100;

// The words of a PDF's text, as pdftotext reads them.
QStringList pdfWords(const QString &path, QString *error)
{
    return pdfpage::Run(u"pdftotext"_s, { path, u"-"_s }, error)
        .split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
}

// The texts an SVG file draws.
QStringList svgTexts(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString svg = QString::fromUtf8(file.readAll());
    QStringList texts;
    QRegularExpressionMatchIterator it
        = QRegularExpression(u"<text[^>]*>([^<]*)</text>"_s).globalMatch(svg);
    while (it.hasNext())
        texts.append(it.next().captured(1).trimmed());
    return texts;
}

} // namespace

class TestGraphExportPages : public QObject, private GraphExportFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exportPageIsThePrintedGraphCentred_data();
    void exportPageIsThePrintedGraphCentred();
    void pdfFillsItsPageCentred_data();
    void pdfFillsItsPageCentred();
    void svgIsBlackOnWhiteAsOnPaper_data();
    void svgIsBlackOnWhiteAsOnPaper();
    void typedScaleReadsAsTyped_data();
    void typedScaleReadsAsTyped();
};

void TestGraphExportPages::initTestCase()
{
    setUpTestCase();
}

void TestGraphExportPages::cleanupTestCase()
{
    tearDownTestCase();
}

void TestGraphExportPages::exportPageIsThePrintedGraphCentred_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QSize>("pane");
    QTest::newRow("scaling exercise, wide pane") << 4 << QSize(700, 520);
    QTest::newRow("least squares, tall pane") << 39 << QSize(480, 620);
    QTest::newRow("end of lesson 1") << 11 << QSize(700, 520);
}

// An exported page is the printed page's drawing of the graph, pixel for
// pixel, moved into the middle of a white sheet.
void TestGraphExportPages::exportPageIsThePrintedGraphCentred()
{
    QFETCH(int, screen);
    QFETCH(QSize, pane);
    resize(pane);
    auto back = qScopeGuard([this] { resize(kClient); });
    enter(screen);
    const PlotRect before = plot(*m_view);
    const QString model = modelSnapshot(*m_doc);
    // A4 at 150 dpi, lying for a wide pane.
    const QSize upright(1240, 1754);
    const QSize pageSize = pane.width() > pane.height() ? upright.transposed() : upright;
    const auto sheet = [](QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(150 / 0.0254));
        image.setDotsPerMeterY(qRound(150 / 0.0254));
        image.fill(Qt::red); // anything left undrawn shows
        return image;
    };
    QImage page = sheet(pageSize);
    QVERIFY(drawGraphExportPage(*m_view, page));
    QCOMPARE(plot(*m_view), before);
    QCOMPARE(modelSnapshot(*m_doc), model);

    // The printed drawing on a page of the area's size.
    const QRect area = exportPageArea(pageSize, pane);
    QVERIFY(!area.isEmpty());
    QImage printed = sheet(area.size());
    printed.fill(Qt::white);
    {
        platform::ExactPainter surface(&printed, true);
        m_view->drawScreen(surface);
    }
    m_view->repaint();
    QCOMPARE(plot(*m_view), before);
    QCOMPARE(modelSnapshot(*m_doc), model);
    QVERIFY(pdfpage::countInk(printed.convertToFormat(QImage::Format_Grayscale8)).black > 500);
    QCOMPARE(page.copy(area), printed);
    // White all around it.
    QImage rest = page.copy();
    {
        QPainter painter(&rest);
        painter.fillRect(area, Qt::white);
    }
    QImage white(pageSize, QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(rest, white);
}

void TestGraphExportPages::pdfFillsItsPageCentred_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QSize>("pane");
    QTest::newRow("scaling exercise, wide pane") << 4 << QSize(700, 520);
    QTest::newRow("least squares, tall pane") << 39 << QSize(480, 620);
    QTest::newRow("residual plot, wide pane") << 48 << QSize(700, 520);
}

// The PDF's page lies as the pane does, and the graph's frame stands in the
// middle of it and spans most of it.
void TestGraphExportPages::pdfFillsItsPageCentred()
{
    QFETCH(int, screen);
    QFETCH(QSize, pane);
    resize(pane);
    auto back = qScopeGuard([this] { resize(kClient); });
    enter(screen);
    const PlotRect before = plot(*m_view);
    const QString model = modelSnapshot(*m_doc);
    const QString path = m_dir.filePath(u"export%1-%2.pdf"_s.arg(screen).arg(pane.width()));
    QVERIFY(exportGraphPdf(*m_view, path));
    QCOMPARE(plot(*m_view), before);
    QCOMPARE(modelSnapshot(*m_doc), model);

    QString error;
    const pdfpage::Info info = pdfpage::readInfo(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(info.pages, 1);
    QCOMPARE(info.pointSize.width() > info.pointSize.height(), pane.width() > pane.height());
    const QImage page = pdfpage::rasterise(path, kRasterDpi, &error);
    QVERIFY2(!page.isNull(), qPrintable(error));
    const pdfpage::Ink ink = pdfpage::countInk(page);
    QCOMPARE(ink.other, 0);
    QVERIFY(ink.black > 1000);
    const QRect frame = pdfpage::findFrame(page, ink.inked);
    QVERIFY(!frame.isNull());
    const QPointF offCentre = QPointF(frame.center()) - QPointF(page.rect().center());
    QVERIFY2(std::abs(offCentre.x()) < 0.1 * page.width()
            && std::abs(offCentre.y()) < 0.1 * page.height(),
        qPrintable(u"frame %1,%2 %3x%4 on a page of %5x%6"_s.arg(frame.left())
                       .arg(frame.top())
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(page.width())
                       .arg(page.height())));
    QVERIFY(frame.width() > 0.6 * page.width() || frame.height() > 0.6 * page.height());
    const QImage colour = pdfpage::rasterise(path, kRasterDpi, &error, true);
    QCOMPARE(pdfpage::countColoured(colour), 0);
}

void TestGraphExportPages::svgIsBlackOnWhiteAsOnPaper_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("scaling example") << 3;
    QTest::newRow("line fit") << 19;
    QTest::newRow("least squares") << 41;
    QTest::newRow("residual plot") << 47;
    QTest::newRow("straightened curve") << 51;
}

void TestGraphExportPages::svgIsBlackOnWhiteAsOnPaper()
{
    QFETCH(int, screen);
    enter(screen);
    const PlotRect before = plot(*m_view);
    const QString model = modelSnapshot(*m_doc);
    const QString path = m_dir.filePath(u"export%1.svg"_s.arg(screen));
    QVERIFY(exportGraphSvg(*m_view, path));
    QCOMPARE(plot(*m_view), before);
    QCOMPARE(modelSnapshot(*m_doc), model);

    // A4 at 600 pixels per inch, lying like the pane (wider than high).
    const QSize pageSize(7016, 4961);
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), pageSize));
    const QRect area = exportPageArea(pageSize, kClient);

    // The whole page at a quarter of its size: black on white, white at the
    // corners, the frame in the middle.
    const QSize small = pageSize / 4;
    QImage whole(small, QImage::Format_RGB32);
    whole.fill(Qt::red); // anything the SVG leaves uncovered shows
    {
        QPainter painter(&whole);
        renderer.render(&painter);
    }
    QCOMPARE(pdfpage::countColoured(whole), 0);
    QCOMPARE(whole.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(whole.pixel(small.width() - 1, small.height() - 1), qRgb(255, 255, 255));

    // A piece of the page at full size (the plot's top left corner with the
    // title and the vertical axis), beside the same piece of the page as
    // paper: the view's own paint with the printing flag in the same area.
    const auto paperPiece = [&](const QRect &piece) {
        QImage paper(piece.size(), QImage::Format_RGB32);
        paper.setDotsPerMeterX(qRound(600 / 0.0254));
        paper.setDotsPerMeterY(qRound(600 / 0.0254));
        paper.fill(Qt::white);
        PlotRect plot {};
        {
            platform::ExactPainter surface(&paper, true);
            surface.setPageArea(area.translated(-piece.topLeft()));
            const QRect page = m_view->drawScreen(surface).plot;
            plot = { page.left(), page.top(), page.width(), page.height() };
        }
        m_view->repaint();
        return std::make_pair(paper, plot);
    };
    // First where the plot lies on the page.
    const PlotRect pagePlot = paperPiece(QRect(0, 0, 1, 1)).second;
    QCOMPARE(plot(*m_view), before);
    QCOMPARE(modelSnapshot(*m_doc), model);
    const QPoint corner = area.topLeft() + QPoint(pagePlot.left, pagePlot.top);
    const QRect piece
        = QRect(corner - QPoint(900, 500), QSize(1800, 1400)) & QRect(QPoint(), pageSize);
    const QImage paper = paperPiece(piece).first;
    QImage drawn(piece.size(), QImage::Format_RGB32);
    drawn.fill(Qt::red);
    {
        QPainter painter(&drawn);
        painter.translate(-piece.topLeft());
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pageSize)));
    }
    QCOMPARE(pdfpage::countColoured(drawn), 0);

    // The frame where the page puts it, in the middle of the page.
    const QImage wholeGrey = whole.convertToFormat(QImage::Format_Grayscale8);
    const QRect frame = pdfpage::findFrame(wholeGrey, pdfpage::countInk(wholeGrey, 128, 128).inked);
    QVERIFY(!frame.isNull());
    const QRect expected(area.left() / 4 + pagePlot.left / 4, area.top() / 4 + pagePlot.top / 4,
        pagePlot.width / 4, pagePlot.height / 4);
    QVERIFY2(qAbs(frame.left() - expected.left()) <= 2 && qAbs(frame.top() - expected.top()) <= 2
            && qAbs(frame.width() - expected.width()) <= 2
            && qAbs(frame.height() - expected.height()) <= 2,
        qPrintable(u"frame %1,%2 %3x%4, page plot %5,%6 %7x%8 (a quarter)"_s.arg(frame.left())
                       .arg(frame.top())
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(expected.left())
                       .arg(expected.top())
                       .arg(expected.width())
                       .arg(expected.height())));
    const QPointF offCentre = QPointF(frame.center()) - QPointF(whole.rect().center());
    QVERIFY(std::abs(offCentre.x()) < 0.1 * small.width()
        && std::abs(offCentre.y()) < 0.1 * small.height());

    // Everything else (points, lines, ticks, text) where the paper has it:
    // nearly every dark pixel of the paper is dark in the SVG, and every dark
    // pixel of the SVG (whose strokes render a little wider) lies within two
    // pixels of a dark pixel of the paper.
    const QImage grey = drawn.convertToFormat(QImage::Format_Grayscale8);
    const QImage paperGrey = paper.convertToFormat(QImage::Format_Grayscale8);
    const auto paperDarkAt = [&paperGrey](int x, int y) {
        return x >= 0 && y >= 0 && x < paperGrey.width() && y < paperGrey.height()
            && paperGrey.constScanLine(y)[x] < 128;
    };
    qint64 paperDark = 0, both = 0, svgDark = 0, svgNearPaper = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *b = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            const bool onPaper = paperDarkAt(x, y);
            paperDark += onPaper;
            if (b[x] >= 128)
                continue;
            ++svgDark;
            both += onPaper;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = paperDarkAt(x + dx, y + dy);
            svgNearPaper += near;
        }
    }
    QVERIFY(paperDark > 5000);
    QVERIFY2(both >= 0.9 * paperDark && svgNearPaper >= 0.99 * svgDark,
        qPrintable(u"paper %1, svg %2, both %3, svg near paper %4"_s.arg(paperDark)
                       .arg(svgDark)
                       .arg(both)
                       .arg(svgNearPaper)));
}

void TestGraphExportPages::typedScaleReadsAsTyped_data()
{
    QTest::addColumn<int>("screen"); // the scaling exercise
    QTest::addColumn<int>("exponent"); // the power of ten chosen on screen 9
    QTest::addColumn<QStringList>("xs"); // typed
    QTest::addColumn<QStringList>("ys");
    QTest::addColumn<QStringList>("absent"); // what rounded tick values would read
    QTest::newRow("scaling exercise 1")
        << 4 << 0 << QStringList { u"0.25"_s, u"0.5"_s, u"0.75"_s, u"1"_s, u"1.25"_s }
        << QStringList { u"2.5"_s, u"5"_s, u"7.5"_s, u"10"_s, u"12.5"_s }
        << QStringList { u"8"_s, u"12"_s, u"0.2"_s, u"0.8"_s, u"1.3"_s };
    QTest::newRow("scaling exercise 2")
        << 6 << 0 << QStringList { u"-5"_s, u"-2.5"_s, u"0"_s, u"2.5"_s, u"5"_s }
        << QStringList { u"0.5"_s, u"1"_s, u"1.5"_s, u"2"_s, u"2.5"_s } << QStringList { u"-2"_s };
    QTest::newRow("exponents exercise")
        << 9 << -3 << QStringList { u"0"_s, u"2.5"_s, u"5"_s, u"7.5"_s, u"10"_s }
        << QStringList { u"0"_s, u"0.5"_s, u"1"_s, u"1.5"_s, u"2"_s } << QStringList { u"8"_s };
}

// A scale typed with decimals and accepted is drawn with them on the answer
// screen that follows: the pane shows what "%g" writes of the tick values
// (the typed texts here), and the printed page and the exports read the same.
void TestGraphExportPages::typedScaleReadsAsTyped()
{
    QFETCH(int, screen);
    QFETCH(int, exponent);
    QFETCH(QStringList, xs);
    QFETCH(QStringList, ys);
    QFETCH(QStringList, absent);
    enter(screen);
    // Points that the typed scale fits: a little inside both ends.
    DataSet &data = m_doc->dataSet();
    const auto inside = [](const QStringList &typed, double t) {
        const double lo = typed.first().toDouble(), hi = typed.last().toDouble();
        return lo + (0.05 + 0.9 * t) * (hi - lo);
    };
    // On the exponents exercise x is kept in units of the data's own power.
    const double xUnit = screen == 9 ? std::pow(10.0, exponent - data.m_exponent) : 1.0;
    data.m_points.points = QList<QPointF>(3);
    for (int i = 0; i < 3; ++i)
        data.m_points.points[i]
            = QPointF(inside(xs, i / 2.0) * xUnit, inside(ys, i == 1 ? 0.3 : i / 2.0));
    data.m_savedPoints = data.m_points;
    const auto type = [this](Axis axis, const QStringList &values) {
        const auto boxes = m_view->axisBoxes(axis);
        QCOMPARE(qsizetype(boxes.size()), values.size());
        // Typed in: an edit of the student's reaches the record.
        for (qsizetype i = 0; i < values.size(); ++i) {
            boxes[size_t(i)]->selectAll();
            boxes[size_t(i)]->insert(values[i]);
        }
    };
    type(Axis::Horizontal, xs);
    type(Axis::Vertical, ys);
    RecordingStudent student;
    student.m_exponents.append(exponent);
    QCOMPARE(gradeScreen(*m_doc, student, screen == 9 ? CheckKind::Exponent : CheckKind::Scaling),
        ResultCode::Correct);
    QVERIFY2(student.messages().isEmpty(), qPrintable(student.last()));
    enter(screen + 1);
    GraphAxes &axes = m_doc->graph();
    QVERIFY(!axes.m_editMode);

    // The pane: exactly the picture of the same graph with "%g" tick values.
    const QImage shown = m_view->picture().copy();
    const int xDecimals = axes.m_xTypedDecimals, yDecimals = axes.m_yTypedDecimals;
    const QString xFormat = axes.m_xFormat, yFormat = axes.m_yFormat;
    axes.m_xTypedDecimals = axes.m_yTypedDecimals = -1;
    axes.setXFormat(u"%g"_s);
    axes.setYFormat(u"%g"_s);
    m_view->repaint();
    const QImage oracle = m_view->picture().copy();
    // And the tick values are in the picture: whole numbers read otherwise.
    axes.setXFormat(xFormat);
    axes.setYFormat(yFormat);
    m_view->repaint();
    const QImage rounded = m_view->picture().copy();
    axes.m_xTypedDecimals = xDecimals;
    axes.m_yTypedDecimals = yDecimals;
    m_view->repaint();
    QCOMPARE(shown, oracle);
    QVERIFY(shown != rounded);
    QCOMPARE(m_view->picture(), shown);

    // The printed page, the PDF export and the SVG export.
    const QString printed = m_dir.filePath(u"typed%1.printed.pdf"_s.arg(screen));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(printed);
    QVERIFY(printGraphPage(*m_view, printer));
    const QString pdf = m_dir.filePath(u"typed%1.pdf"_s.arg(screen));
    QVERIFY(exportGraphPdf(*m_view, pdf));
    const QString svg = m_dir.filePath(u"typed%1.svg"_s.arg(screen));
    QVERIFY(exportGraphSvg(*m_view, svg));
    QString error;
    const QList<QPair<QString, QStringList>> documents
        = { { u"printed page"_s, pdfWords(printed, &error) },
              { u"PDF export"_s, pdfWords(pdf, &error) }, { u"SVG export"_s, svgTexts(svg) } };
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const auto &[what, words] : documents) {
        for (const QString &value : xs + ys)
            QVERIFY2(words.contains(value),
                qPrintable(what + u": no "_s + value + u" in "_s + words.join(u' ')));
        for (const QString &value : absent)
            QVERIFY2(!words.contains(value),
                qPrintable(what + u": "_s + value + u" in "_s + words.join(u' ')));
    }
}

QTEST_MAIN(TestGraphExportPages)
#include "tst_graphexportpages.moc"
