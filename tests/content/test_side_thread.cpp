// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The threads that start-up hands work to (the font configuration, pictures decoded ahead) keep
// off the processor of the thread that started them, unless it is the only one they may use.

#include <sched.h>

#include "core/SideThread.h"
#include "support/TestSupport.h"

namespace {

cpu_set_t allowedProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    return set;
}

QList<int> processorsIn(const cpu_set_t& set)
{
    QList<int> processors;
    for (int i = 0; i < CPU_SETSIZE; ++i)
        if (CPU_ISSET(i, &set))
            processors << i;
    return processors;
}

// Holds the calling thread to `processors` while it lives.
class HeldTo {
public:
    explicit HeldTo(const QList<int>& processors) : m_before(allowedProcessors())
    {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int p : processors)
            CPU_SET(p, &set);
        sched_setaffinity(0, sizeof set, &set);
    }
    ~HeldTo() { sched_setaffinity(0, sizeof m_before, &m_before); }

private:
    cpu_set_t m_before;
};

struct SideRun {
    QList<int> allowed; // the side thread's processors, as it ran the job
    int startedOn = -1; // the caller's processor just before and after the start, when the same
};

SideRun runBeside()
{
    SideRun run;
    for (int attempt = 0; attempt < 20 && run.startedOn < 0; ++attempt) {
        const int before = sched_getcpu();
        std::thread side = startSideThread([&run] { run.allowed = processorsIn(allowedProcessors()); });
        const int after = sched_getcpu();
        side.join();
        if (before == after)
            run.startedOn = before;
    }
    return run;
}

} // namespace

class TestSideThread : public QObject {
    Q_OBJECT
private slots:
    void leavesTheCallersProcessorToIt()
    {
        const QList<int> mine = processorsIn(allowedProcessors());
        if (mine.size() < 2)
            QSKIP("this test needs two processors");
        const HeldTo held({ mine[0], mine[1] });
        const SideRun run = runBeside();
        QVERIFY2(run.startedOn >= 0, "the test thread never stayed on one processor across a start");
        QCOMPARE(run.allowed.size(), 1);
        QVERIFY(run.allowed[0] != run.startedOn);
        QVERIFY(run.allowed[0] == mine[0] || run.allowed[0] == mine[1]);
    }

    void sharesTheOnlyProcessorThereIs()
    {
        const QList<int> mine = processorsIn(allowedProcessors());
        const HeldTo held({ mine[0] });
        const SideRun run = runBeside();
        QCOMPARE(run.allowed, QList<int> { mine[0] });
    }

    void leavesOnlyThatOneProcessor()
    {
        const QList<int> mine = processorsIn(allowedProcessors());
        if (mine.size() < 3)
            QSKIP("this test needs three processors");
        const SideRun run = runBeside();
        QVERIFY(run.startedOn >= 0);
        QList<int> expected = mine;
        expected.removeOne(run.startedOn);
        QCOMPARE(run.allowed, expected);
    }
};

PELLARO_TEST_MAIN(TestSideThread)
#include "test_side_thread.moc"
