// SPDX-License-Identifier: MIT
// The texts the student sees go through Qt's translation, each in its
// context: with a translator installed that marks every text it is asked
// for, the program's texts come back marked, a sentence built with
// placeholders still carries its values.
#include "app/commands.h"
#include "dialogs/messagedlg.h"
#include "exercise/dataset.h"
#include "exercise/exercisecatalogue.h"
#include "exercise/graphaxes.h"
#include "grading/feedback.h"
#include "graph/graphdescription.h"
#include "lesson/screentable.h"
#include "session/dataargument.h"

#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Gives every text back as «context|text», so that a test sees which texts
// were asked for and in which context.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (!sourceText || !*sourceText)
            return QString();
        return u"«"_s + QString::fromUtf8(context) + u'|' + QString::fromUtf8(sourceText) + u"»"_s;
    }

    bool isEmpty() const override { return false; }
};

// The graph's title and labels of a screen as the lessons set them up.
QStringList textsOfScreen(int screen)
{
    GraphAxes axes;
    DataSet data;
    data.m_screen = screen;
    axes.resetForScreen();
    configureGraph(axes, data);
    return { axes.m_title, axes.m_xLabel, axes.m_yLabel };
}

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsAreTranslatedInTheirContext_data();
    void textsAreTranslatedInTheirContext();
    void placeholdersAreFilledAfterTranslation();
    void dialogTextsAreTranslated();

private:
    MarkingTranslator m_translator;
};

void TestTranslation::initTestCase()
{
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TestTranslation::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void TestTranslation::textsAreTranslatedInTheirContext_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a menu's title") << menuText(menuEntries().front()) << u"«Commands|&File»"_s;
    QTest::newRow("a status prompt")
        << statusPrompt(Command::GoBack) << u"«Commands|Goes back to the previous screen."_s;
    QTest::newRow("the idle status") << idleStatusText() << u"«Commands|For Help, press F1.»"_s;
    QTest::newRow("a banner") << screenBanner(15) << u"«ScreenTable|Lesson 2: Best Fit Line»"_s;
    QTest::newRow("an error type question")
        << screenQuestion(27)
        << u"«ScreenTable|Do the force and acceleration data in this exercise contain random "
           "error only or both random and systematic error?»"_s;
    QTest::newRow("an exercise's graph title")
        << textsOfScreen(27).value(0) << u"«ExerciseCatalogue|Newton’s Law»"_s;
    QTest::newRow("an exercise's axis label")
        << textsOfScreen(27).value(2) << u"«ExerciseCatalogue|Force (N)»"_s;
    QTest::newRow("a lesson 5 graph title")
        << textsOfScreen(46).value(0) << u"«QualityScreens|Stretching a Spring»"_s;
    QTest::newRow("a line fault")
        << lineAdviceText(LineAdvice::MoveUp)
        << u"«Feedback|Your line lies below most of the points: move it up with the middle "
           "handle.»"_s;
    QTest::newRow("the points table's name") << pointsTableName() << u"«GraphDescription|Points»"_s;
}

void TestTranslation::textsAreTranslatedInTheirContext()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

void TestTranslation::placeholdersAreFilledAfterTranslation()
{
    // The box's text and its place go into the translated sentence.
    const QString text = feedbackText(4, {}, ResultCode::XNotNumber, 2, u"abc"_s);
    QCOMPARE(text,
        u"«Feedback|The text \"abc\" you entered in the «Feedback|horizontal» axis box "
        "«Feedback|2 places to the right of the lower left corner of the graph» does not "
        "represent a number.\n\nDelete this text and type in a valid number.»"_s);
    // A file name is put into its sentence whole.
    const DataFileArgument argument = dataFileFromArguments({ u"lab.csv"_s }, u"/nonexistent"_s);
    QCOMPARE(argument.problem, u"«DataArgument|there is no file “lab.csv”»."_s);
}

void TestTranslation::dialogTextsAreTranslated()
{
    MessageDialog dlg;
    QCOMPARE(dlg.windowTitle(), u"«MessageDialog|Message»"_s);
    auto *ok = dlg.findChild<QPushButton *>(u"okButton"_s);
    QVERIFY(ok);
    QCOMPARE(ok->text(), u"«DialogParts|OK»"_s);
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
