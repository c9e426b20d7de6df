// SPDX-License-Identifier: MIT
#pragma once

// What the tests of the boxes along the own-data graph's axes share: the
// device pixel ratio the run was started for, the workspace as the window has
// it (the graph beside the pane, both following one session), filling its
// table, and finding a point's marker in the picture.
#include "app/owndatalink.h"
#include "app/printcommands.h"
#include "app/workspacepane.h"
#include "exercise/graphaxes.h"
#include "exercise/pointset.h"
#include "graph/editboxplacement.h"
#include "graph/graphedit.h"
#include "graph/graphgeometry.h"
#include "graph/owndataboxes.h"
#include "graph/owndatapage.h"
#include "graph/owndataview.h"
#include "session/workspacesession.h"
#include "shellharness.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

// The ratio this run was started for: QT_SCALE_FACTOR, or 1.
inline double expectedRatio()
{
    bool ok = false;
    const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && ratio > 0 ? ratio : 1.0;
}

// The workspace as the window has it: the graph on the left, the pane on
// the right, both following one session.
struct Workspace
{
    explicit Workspace(const QString &ini, const QString &keep)
        : settings(ini, QSettings::IniFormat)
        , session(&settings)
    {
        session.setKeepFolder(keep);
        auto *layout = new QHBoxLayout(&window);
        view = new OwnDataView(&window);
        view->setObjectName(u"ownDataGraph"_s);
        pane = new WorkspacePane(session, &window);
        layout->addWidget(view, 2);
        layout->addWidget(pane, 1);
        link = std::make_unique<OwnDataLink>(*view, session);
        window.resize(900, 560);
        window.show();
    }
    QLineEdit *box(const char *name) const
    {
        return view->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    QLineEdit *box(Axis axis, int i) const
    {
        return view->findChild<QLineEdit *>(
            (axis == Axis::Horizontal ? u"xAxisBox%1"_s : u"yAxisBox%1"_s).arg(i));
    }
    // Empties box i and types the text into it by keys.
    void Type(Axis axis, int i, const QString &text) const
    {
        QLineEdit *box = this->box(axis, i);
        QVERIFY(box);
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    void typeAxis(Axis axis, const QStringList &texts) const
    {
        for (int i = 0; i < int(texts.size()); ++i)
            Type(axis, i, texts[i]);
    }
    // The picture of a full paint of the graph as it is now.
    QImage paint() const
    {
        view->repaint();
        return view->picture();
    }

    QSettings settings;
    WorkspaceSession session;
    QWidget window;
    OwnDataView *view = nullptr;
    WorkspacePane *pane = nullptr;
    std::unique_ptr<OwnDataLink> link;
};

// x from 1.2 to 9.7, y from 12 to 89: the recipe scales them 0 to 10 and 0
// to 100.
inline void fill(WorkspaceSession &session, const QList<QPair<QString, QString>> &rows)
{
    MeasurementSheet &sheet = session.sheet();
    sheet.setColumn(0, { u"Current"_s, u"mA"_s });
    sheet.setColumn(1, { u"Voltage"_s, u"V"_s });
    for (int i = 0; i < int(rows.size()); ++i) {
        sheet.setCell(i, 0, rows[i].first);
        sheet.setCell(i, 1, rows[i].second);
    }
    session.noteSheetEdited();
}

inline void fillLab(WorkspaceSession &session)
{
    fill(session,
        { { u"1.2"_s, u"12"_s }, { u"3.5"_s, u"45"_s }, { u"9.7"_s, u"89"_s },
            { u"6.1"_s, u"60"_s } });
}

const QStringList kGoodV { u"0"_s, u"25"_s, u"50"_s, u"75"_s, u"100"_s };
const QStringList kGoodH { u"0"_s, u"2.5"_s, u"5"_s, u"7.5"_s, u"10"_s };

inline bool isMarker(const QImage &picture, QPoint at)
{
    return picture.rect().contains(at)
        && QColor(picture.pixel(at)) == PointSet::kDefaultMarkerColor;
}

// The files and the settings of a run, each in a folder of their own.
class OwnDataBoxesFixture : public QObject
{
protected:
    QTemporaryDir m_dir;
    QTemporaryDir m_settings;

    void startTests()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_settings.isValid());
        shelltest::isolateSettings(m_settings.path());
    }
};
