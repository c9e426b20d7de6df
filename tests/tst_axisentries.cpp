// SPDX-License-Identifier: MIT
// The axis entries of the graph record without any window: the plain entries
// themselves, and the record making and removing its entries with and without
// a maker installed.
#include "exercise/axisentries.h"
#include "exercise/graphaxes.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Entries that tell a shared log when they go.
class RecordingEntries : public CPlainAxisEntries
{
public:
    RecordingEntries(int nX, int nY, QSize boxSize, QStringList &log, QString name)
        : CPlainAxisEntries(nX, nY, boxSize)
        , m_log(log)
        , m_name(std::move(name))
    {
    }
    ~RecordingEntries() override { m_log.append(m_name + u" gone"_s); }

private:
    QStringList &m_log;
    QString m_name;
};

// A maker that logs each call with what it was given and makes
// RecordingEntries named "entries 1", "entries 2", ...
struct RecordingMaker
{
    QStringList log;
    bool bFontWhenCalled = true;

    AxisEntriesMaker Maker()
    {
        return [this](CGraphAxes &axes, int nX, int nY, QSize boxSize) {
            bFontWhenCalled = bFontWhenCalled && axes.m_pEditFont != nullptr;
            const QString name = u"entries %1"_s.arg(++m_nMade);
            log.append(u"make %1 x %2, %3 × %4"_s.arg(nX)
                           .arg(nY)
                           .arg(boxSize.width())
                           .arg(boxSize.height()));
            return std::make_unique<RecordingEntries>(nX, nY, boxSize, log, name);
        };
    }

private:
    int m_nMade = 0;
};

QSize ExpectedBoxSize(const CGraphAxes &axes)
{
    const QFontMetrics metrics(*axes.m_pEditFont);
    return QSize(5 * metrics.horizontalAdvance(u'E'), metrics.height());
}

} // namespace

class TestAxisEntries : public QObject
{
    Q_OBJECT

private slots:
    void plainCounts_data();
    void plainCounts();
    void plainTexts();
    void plainPlaceAndFocus();
    void recordWithoutMaker_data();
    void recordWithoutMaker();
    void recordWithMaker();
    void makerWithoutEntriesFallsBackToPlain();
    void nothingToRemove();
};

void TestAxisEntries::plainCounts_data()
{
    QTest::addColumn<int>("nX");
    QTest::addColumn<int>("nY");
    QTest::addColumn<int>("xCount");
    QTest::addColumn<int>("yCount");
    QTest::newRow("5 × 5") << 5 << 5 << 5 << 5;
    QTest::newRow("10 × 12") << 10 << 12 << 10 << 12;
    QTest::newRow("none") << 0 << 0 << 0 << 0;
    QTest::newRow("negative counts are none") << -3 << 2 << 0 << 2;
}

void TestAxisEntries::plainCounts()
{
    QFETCH(int, nX);
    QFETCH(int, nY);
    QFETCH(int, xCount);
    QFETCH(int, yCount);
    const CPlainAxisEntries entries(nX, nY, QSize(40, 16));
    QCOMPARE(entries.Count(Axis::Horizontal), xCount);
    QCOMPARE(entries.Count(Axis::Vertical), yCount);
    QCOMPARE(entries.BoxSize(), QSize(40, 16));
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (int i = 0; i < entries.Count(axis); ++i) {
            QVERIFY(entries.Text(axis, i).isEmpty());
            QVERIFY(!entries.PlacedAt(axis, i));
        }
    QCOMPARE(entries.FocusedIndex(Axis::Horizontal), -1);
    QCOMPARE(entries.FocusedIndex(Axis::Vertical), -1);
}

void TestAxisEntries::plainTexts()
{
    CPlainAxisEntries entries(3, 4, QSize(40, 16));
    entries.SetText(Axis::Horizontal, 0, u"0"_s);
    entries.SetText(Axis::Horizontal, 2, u"1.5e-003"_s);
    entries.SetText(Axis::Vertical, 3, u"120"_s);
    entries.SetText(Axis::Vertical, 3, u" 12x"_s); // typed over
    QCOMPARE(entries.Text(Axis::Horizontal, 0), u"0"_s);
    QVERIFY(entries.Text(Axis::Horizontal, 1).isEmpty());
    QCOMPARE(entries.Text(Axis::Horizontal, 2), u"1.5e-003"_s);
    QCOMPARE(entries.Text(Axis::Vertical, 3), u" 12x"_s);
    // Each axis keeps its own texts.
    QVERIFY(entries.Text(Axis::Vertical, 0).isEmpty());
    QVERIFY(entries.Text(Axis::Vertical, 2).isEmpty());

    // Boxes that do not exist take nothing and read empty.
    for (const int i : { -1, 3, 4, 1000 }) {
        entries.SetText(Axis::Horizontal, i, u"7"_s);
        QVERIFY(entries.Text(Axis::Horizontal, i).isEmpty());
    }
    entries.SetText(Axis::Vertical, 4, u"7"_s);
    QVERIFY(entries.Text(Axis::Vertical, 4).isEmpty());
    QCOMPARE(entries.Count(Axis::Horizontal), 3);
    QCOMPARE(entries.Count(Axis::Vertical), 4);
}

void TestAxisEntries::plainPlaceAndFocus()
{
    CPlainAxisEntries entries(2, 3, QSize(40, 16));
    entries.Place(Axis::Horizontal, 1, QPoint(100, 200));
    entries.Place(Axis::Vertical, 0, QPoint(0, 0));
    entries.Place(Axis::Vertical, 0, QPoint(-5, 7)); // moved again
    entries.Place(Axis::Horizontal, 2, QPoint(1, 1)); // no such box
    entries.Place(Axis::Vertical, -1, QPoint(1, 1));
    QCOMPARE(entries.PlacedAt(Axis::Horizontal, 1), QPoint(100, 200));
    QVERIFY(!entries.PlacedAt(Axis::Horizontal, 0));
    QCOMPARE(entries.PlacedAt(Axis::Vertical, 0), QPoint(-5, 7));
    QVERIFY(!entries.PlacedAt(Axis::Vertical, 1));
    QVERIFY(!entries.PlacedAt(Axis::Horizontal, 2));
    QVERIFY(!entries.PlacedAt(Axis::Vertical, -1));

    entries.Focus(Axis::Vertical, 2);
    QCOMPARE(entries.FocusedIndex(Axis::Vertical), 2);
    QCOMPARE(entries.FocusedIndex(Axis::Horizontal), -1);
    entries.Focus(Axis::Horizontal, 5); // no such box: the focus stays
    entries.Focus(Axis::Vertical, -1);
    QCOMPARE(entries.FocusedIndex(Axis::Vertical), 2);
    entries.Focus(Axis::Horizontal, 1);
    QCOMPARE(entries.FocusedIndex(Axis::Horizontal), 1);
    QCOMPARE(entries.FocusedIndex(Axis::Vertical), -1);
}

void TestAxisEntries::recordWithoutMaker_data()
{
    QTest::addColumn<int>("xDivisions");
    QTest::addColumn<int>("yDivisions");
    QTest::newRow("scaling exercise 4 × 4") << 4 << 4;
    QTest::newRow("9 × 10") << 9 << 10;
    QTest::newRow("no divisions") << 0 << 0;
}

void TestAxisEntries::recordWithoutMaker()
{
    QFETCH(int, xDivisions);
    QFETCH(int, yDivisions);
    CGraphAxes axes;
    axes.m_xDivisions = xDivisions;
    axes.m_yDivisions = yDivisions;
    axes.m_bEditMode = 1;
    axes.CreateEditBoxes();

    QVERIFY(axes.m_pEditFont);
    QCOMPARE(axes.m_pEditFont->family(), u"Verdana"_s);
    const QFontMetrics metrics(*axes.m_pEditFont);
    QCOMPARE(axes.m_nEditCharWidth, metrics.horizontalAdvance(u'E'));
    QCOMPARE(axes.m_nEditCharHeight, metrics.height());
    QCOMPARE(axes.m_nXEdits, xDivisions + 1);
    QCOMPARE(axes.m_nYEdits, yDivisions + 1);

    const auto *plain = dynamic_cast<const CPlainAxisEntries *>(axes.m_pEntries.get());
    QVERIFY(plain);
    QCOMPARE(plain->Count(Axis::Horizontal), xDivisions + 1);
    QCOMPARE(plain->Count(Axis::Vertical), yDivisions + 1);
    QCOMPARE(plain->BoxSize(), ExpectedBoxSize(axes));
    // The top vertical box has the focus.
    QCOMPARE(plain->FocusedIndex(Axis::Vertical), yDivisions);

    // The check reads what was typed through the record.
    axes.m_pEntries->SetText(Axis::Vertical, 0, u"10"_s);
    QCOMPARE(axes.m_pEntries->Text(Axis::Vertical, 0), u"10"_s);

    axes.RemoveEditBoxes();
    QVERIFY(!axes.m_pEntries);
    QVERIFY(!axes.m_pEditFont);
    QCOMPARE(axes.m_bEditMode, 0);
    // The counts keep their values.
    QCOMPARE(axes.m_nXEdits, xDivisions + 1);
    QCOMPARE(axes.m_nYEdits, yDivisions + 1);
}

void TestAxisEntries::recordWithMaker()
{
    RecordingMaker maker;
    {
        CGraphAxes axes;
        axes.m_makeEntries = maker.Maker();
        axes.m_xDivisions = 4;
        axes.m_yDivisions = 9;
        axes.CreateEditBoxes();
        const QSize box = ExpectedBoxSize(axes);
        const QString made = u"make 5 x 10, %1 × %2"_s.arg(box.width()).arg(box.height());
        QCOMPARE(maker.log, QStringList { made });
        QVERIFY(maker.bFontWhenCalled);
        const auto *entries = dynamic_cast<const RecordingEntries *>(axes.m_pEntries.get());
        QVERIFY(entries);
        QCOMPARE(entries->FocusedIndex(Axis::Vertical), 9);

        // Making the boxes again removes the earlier ones first.
        axes.m_yDivisions = 4;
        axes.CreateEditBoxes();
        QCOMPARE(maker.log,
            (QStringList { made, u"entries 1 gone"_s,
                u"make 5 x 5, %1 × %2"_s.arg(box.width()).arg(box.height()) }));

        axes.RemoveEditBoxes();
        QCOMPARE(maker.log.size(), 4);
        QCOMPARE(maker.log.last(), u"entries 2 gone"_s);
        QVERIFY(!axes.m_pEntries);
        // Removing twice removes nothing more.
        axes.RemoveEditBoxes();
        QCOMPARE(maker.log.size(), 4);

        // A new screen of the lesson makes new entries, which go with the
        // record.
        axes.CreateEditBoxes();
        QCOMPARE(maker.log.size(), 5);
    }
    QCOMPARE(maker.log.last(), u"entries 3 gone"_s);
    QCOMPARE(maker.log.size(), 6);
}

// A maker that cannot make boxes (its window is gone) leaves plain entries.
void TestAxisEntries::makerWithoutEntriesFallsBackToPlain()
{
    int calls = 0;
    CGraphAxes axes;
    axes.m_makeEntries = [&calls](CGraphAxes &, int, int, QSize) {
        ++calls;
        return std::unique_ptr<CAxisEntries>();
    };
    axes.CreateEditBoxes();
    QCOMPARE(calls, 1);
    const auto *plain = dynamic_cast<const CPlainAxisEntries *>(axes.m_pEntries.get());
    QVERIFY(plain);
    QCOMPARE(plain->Count(Axis::Vertical), axes.m_yDivisions + 1);
    QCOMPARE(plain->FocusedIndex(Axis::Vertical), axes.m_yDivisions);
}

// A screen without a scaling exercise: resetting removes nothing and the
// record has no entries.
void TestAxisEntries::nothingToRemove()
{
    RecordingMaker maker;
    CGraphAxes axes;
    axes.m_makeEntries = maker.Maker();
    axes.ResetForScreen();
    axes.RemoveEditBoxes();
    QVERIFY(!axes.m_pEntries);
    QVERIFY(maker.log.isEmpty());
    axes.CreateEditBoxes();
    axes.ResetForScreen();
    QCOMPARE(maker.log.size(), 2);
    QCOMPARE(maker.log.last(), u"entries 1 gone"_s);
    QVERIFY(!axes.m_pEntries);
}

int main(int argc, char **argv)
{
    // No widgets: the entries and the record need fonts only.
    QGuiApplication app(argc, argv);
    TestAxisEntries test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_axisentries.moc"
