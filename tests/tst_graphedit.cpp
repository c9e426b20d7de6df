// SPDX-License-Identifier: MIT
// Typing into the axis edit boxes: Tab around the boxes, and typing and
// pasting that stop where a box is full.
#include "grapheditfixture.h"

#include <QTest>

namespace {

// The columns of a box's picture that differ from its background.
QPair<int, int> inkColumns(QWidget *box)
{
    const QImage image = box->grab().toImage();
    const QRgb background = box->palette().color(QPalette::Base).rgb();
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
    return { left, right };
}

// The longest start of `text` that fits in the box.
QString longestFittingStart(const GraphEdit *box, const QString &text)
{
    QString fitting;
    for (QChar c : text) {
        if (!box->fits(fitting + c))
            break;
        fitting += c;
    }
    return fitting;
}

} // namespace

class TestGraphEdit : public QObject
{
    Q_OBJECT

private slots:
    void tabCyclesAroundTheBoxes_data();
    void tabCyclesAroundTheBoxes();
    void tabOutsideTheBoxesMovesNothing();
    void typingStopsWhereTheBoxIsFull_data();
    void typingStopsWhereTheBoxIsFull();
    void fiveCharacterValuesFit_data();
    void fiveCharacterValuesFit();
    void pasteIsCutWhereTheBoxIsFull_data();
    void pasteIsCutWhereTheBoxIsFull();
    void otherKeysEditTheBox_data();
    void otherKeysEditTheBox();
};

void TestGraphEdit::tabCyclesAroundTheBoxes_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    for (int screen : { 4, 6, 9 }) {
        QTest::addRow("screen %d, Tab", screen)
            << screen << false << Qt::Key_Tab << Qt::KeyboardModifiers();
        QTest::addRow("screen %d, Shift+Tab", screen)
            << screen << true << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::ShiftModifier);
        // What X11 delivers for Shift+Tab.
        QTest::addRow("screen %d, Backtab", screen)
            << screen << true << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }
}

// Tab from the top vertical box goes down the vertical axis, then along the
// horizontal axis from the left, then back to the top; Shift+Tab goes the
// other way. The focus never leaves the boxes and nothing is typed.
void TestGraphEdit::tabCyclesAroundTheBoxes()
{
    QFETCH(int, screen);
    QFETCH(bool, backwards);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Window window(screen);
    QVERIFY(ready(window));
    const GraphAxes &axes = window.doc.graph();
    const int ny = axes.m_yEdits;
    const int nx = axes.m_xEdits;
    QVERIFY(ny > 1 && nx > 1);

    QList<QLineEdit *> cycle;
    for (int k = ny - 1; k >= 0; --k)
        cycle.append(window.Y(k));
    for (int i = 0; i < nx; ++i)
        cycle.append(window.X(i));
    cycle.append(window.Y(ny - 1));
    if (backwards)
        std::reverse(cycle.begin(), cycle.end());
    QCOMPARE(QApplication::focusWidget(), cycle.first());

    for (int step = 1; step < cycle.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCOMPARE(QApplication::focusWidget(), cycle.at(step));
    }
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (const QPointer<QLineEdit> &box : window.view->axisBoxes(axis))
            QVERIFY(box->text().isEmpty());
}

void TestGraphEdit::tabOutsideTheBoxesMovesNothing()
{
    Window window(4);
    QVERIFY(ready(window));
    window.button->setFocus();
    QCOMPARE(QApplication::focusWidget(), window.button);
    AxisEditBoxes *boxes = window.view->axisEditBoxes();
    QVERIFY(boxes);
    boxes->focusNext();
    QCOMPARE(QApplication::focusWidget(), window.button);
    boxes->focusPrevious();
    QCOMPARE(QApplication::focusWidget(), window.button);
}

void TestGraphEdit::typingStopsWhereTheBoxIsFull_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("digits") << u"88888888888888"_s;
    QTest::newRow("narrow ones") << u"1111111111111111"_s;
    QTest::newRow("a small number") << u"-0.000123456789"_s;
    QTest::newRow("wide letters") << u"WWWWWWWWWW"_s;
    QTest::newRow("short enough") << u"12"_s;
}

void TestGraphEdit::typingStopsWhereTheBoxIsFull()
{
    QFETCH(QString, typed);
    Window window(4);
    QVERIFY(ready(window));
    GraphEdit *box = window.top();
    QVERIFY(box);
    QCOMPARE(box->width(), 5 * editCharSize(editBoxFont()).width());

    QTest::keyClick(box, typed.at(0).toLatin1());
    const int firstInk = inkColumns(box).first;
    QVERIFY(firstInk >= 0);
    QTest::keyClicks(box, typed.mid(1));

    const QString expected = longestFittingStart(box, typed);
    QCOMPARE(box->text(), expected);
    if (expected.size() < typed.size()) {
        QVERIFY(!box->fits(expected + typed.at(expected.size())));
        // Typing on at the end adds nothing.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, typed.at(expected.size()).toLatin1());
        QCOMPARE(box->text(), expected);
    }
    // The text never scrolled: its first character is where it was, and the
    // last one ends inside the box.
    const auto [left, right] = inkColumns(box);
    QCOMPARE(left, firstInk);
    QVERIFY(right < box->width());
    // What was refused at the end can still go in after a deletion.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), expected.chopped(1));
    QTest::keyClick(box, typed.at(expected.size() - 1).toLatin1());
    QCOMPARE(box->text(), expected);
}

// A box is five "E"s wide: the scale values a student types on the
// scaling screens, up to five characters, go in whole and show whole.
void TestGraphEdit::fiveCharacterValuesFit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("tenths") << u"171.8"_s;
    QTest::newRow("thousandths") << u"0.005"_s;
    QTest::newRow("negative") << u"-0.05"_s;
}

void TestGraphEdit::fiveCharacterValuesFit()
{
    QFETCH(QString, typed);
    Window window(4);
    QVERIFY(ready(window));
    GraphEdit *box = window.top();
    QVERIFY(box);
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), typed);
    // Nothing scrolled out of sight: the ink starts within the box's first
    // pixels and ends inside it.
    const auto [left, right] = inkColumns(box);
    QVERIFY(left >= 0 && left <= 2);
    QVERIFY(right < box->width());
}

void TestGraphEdit::pasteIsCutWhereTheBoxIsFull_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("long number into an empty box") << QString() << 0 << u"12345678901234"_s;
    QTest::newRow("into the middle") << u"19"_s << 1 << u"00000000000"_s;
    QTest::newRow("short text fits whole") << u"1"_s << 1 << u"5"_s;
}

void TestGraphEdit::pasteIsCutWhereTheBoxIsFull()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    Window window(6);
    QVERIFY(ready(window));
    GraphEdit *box = window.top();
    QTest::keyClicks(box, before);
    box->setCursorPosition(cursor);
    QApplication::clipboard()->setText(pasted);
    QTest::keySequence(box, QKeySequence::Paste);

    // As many of the pasted characters as fit, inserted at the cursor.
    QString expected = before;
    for (QChar c : pasted) {
        QString tried = expected;
        tried.insert(cursor + (expected.size() - before.size()), c);
        if (!box->fits(tried))
            break;
        expected = tried;
    }
    QCOMPARE(box->text(), expected);
    QVERIFY(box->fits(box->text()));
    QVERIFY(expected.size() > before.size());
}

void TestGraphEdit::otherKeysEditTheBox_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    // Only the keypad's plus and minus are commands; the others type.
    QTest::newRow("plus") << Qt::Key_Plus << Qt::KeyboardModifiers() << u"12+"_s;
    QTest::newRow("minus") << Qt::Key_Minus << Qt::KeyboardModifiers() << u"12-"_s;
    QTest::newRow("keypad digit") << Qt::Key_5 << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << u"125"_s;
    QTest::newRow("Backspace") << Qt::Key_Backspace << Qt::KeyboardModifiers() << u"1"_s;
    QTest::newRow("Home, then Delete") << Qt::Key_Home << Qt::KeyboardModifiers() << u"2"_s;
}

void TestGraphEdit::otherKeysEditTheBox()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    Window window(4);
    const std::vector<QAction *> actions = addAccelerators(window.frame);
    QVERIFY(ready(window));
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAction *action : actions)
        spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
    GraphEdit *box = window.top();
    QTest::keyClicks(box, u"12"_s);
    const char ascii = key == Qt::Key_Plus ? '+'
        : key == Qt::Key_Minus             ? '-'
        : key == Qt::Key_5                 ? '5'
                                           : 0;
    if (ascii)
        QTest::keyClick(box, ascii, modifiers);
    else
        QTest::keyClick(box, key, modifiers);
    if (key == Qt::Key_Home)
        QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), text);
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
}

QTEST_MAIN(TestGraphEdit)
#include "tst_graphedit.moc"
