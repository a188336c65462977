// How a recording's engine is ended after Stop when it is behind, as a busy machine leaves it:
// an engine that makes headway is waited for until its movie holds what was recorded, however
// long that takes; one that says nothing while it works (one long step) is waited for too,
// however slowly the machine lets it work; one that makes no more headway, or says nothing and
// does nothing, is ended where it got to. The engine is a stand-in that reports its progress as
// ffmpeg does, at a pace the test sets, and measures its silent work in processor time, so what
// the run decides is seen apart from the machine's own pace.
#include "convert/capture/DNCaptureRun.h"
#include "convert/capture/DNRecordingFile.h"

#include "capture_test_support.h"
#include "support/privatemounts.h"
#include "support/process.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// What the stand-in does silently once the recording is stopped, before it goes on at its steps.
enum class Silence
{
    None,
    Working,   // works for a set processor time
    Idle,      // waits for "q", as an engine whose one device stopped delivering does
};

// How the stand-in goes on once the recording is stopped; until then its pictures and sound come
// at a fifth of the pace they are recorded, so it falls behind. Steps are in hundredths of a
// second of movie each tenth of a second.
struct Pace
{
    const char *name;
    Silence silence;
    int workTenths;    // of a second of processor time, while Working
    int pictureStep;
    int soundStep;
    bool reachesStop;  // what the run must do: wait until the movie holds what was recorded
};

const Pace kPaces[] = {
    {"SlowButSteady", Silence::None, 0, 2, 2, true},
    // Longer than the drain, and many times longer on a busy machine.
    {"QuietForOneLongStep", Silence::Working, 40, 20, 20, true},
    {"SilentAndIdle", Silence::Idle, 0, 0, 0, false},
    {"Stuck", Silence::None, 0, 0, 0, false},
    // Live pictures go on past Stop: headway only counts for what has not come that far yet.
    {"PicturesGoOnSoundStuck", Silence::None, 0, 20, 0, false},
};

void PrintTo(const Pace &pace, std::ostream *os)
{
    *os << pace.name;
}

// The stand-in: reports how far its movie has come ("frame=" pictures written, and each tenth of
// a second of sound as the level filter prints it) every tenth of a second; at "q" on its standard
// input it notes how far it had come and leaves a short movie authored beforehand as its movie.
QByteArray standIn(const QString &work, const Pace &pace)
{
    const char *silence = pace.silence == Silence::Working ? "working" : pace.silence == Silence::Idle ? "idle" : "none";
    // The pace as the script's first words: its body holds printf's own "%" words.
    const QString settings = QStringLiteral("work='%1'; silence=%2; work_tenths=%3; picture_step=%4; sound_step=%5\n")
                              .arg(work, QLatin1String(silence))
                              .arg(pace.workTenths)
                              .arg(pace.pictureStep)
                              .arg(pace.soundStep);
    return (settings + QStringLiteral(R"sh(for word in "$@"; do movie=$word; done
# A list run in the background reads nothing unless given the standard input by name.
exec 3<&0
( dd bs=1 count=1 <&3 >/dev/null 2>&1; : > "$work/q" ) &
watcher=$!
# Spends $1 tenths of a second of the processor, saying nothing, however long a busy machine
# takes to give it that much.
work_for() {
  ticks=$(($1 * $(getconf CLK_TCK) / 10))
  read -r stat < /proc/$$/stat; set -- $stat; end=$((${14} + ${15} + ticks))
  while read -r stat < /proc/$$/stat; set -- $stat; [ $((${14} + ${15})) -lt $end ]; do :; done
}
pictures=0; sound=0; tick=0
while [ ! -e "$work/q" ]; do
  sleep 0.1
  tick=$((tick + 1))
  if [ -e "$work/stopped" ]; then
    case $silence in
      working) work_for $work_tenths; silence=none ;;
      idle) wait $watcher; break ;;
    esac
    pictures=$((pictures + picture_step)); sound=$((sound + sound_step))
  else
    pictures=$((pictures + 2)); sound=$((sound + 2))
  fi
  echo "frame=$((pictures / 4))" >&2
  if [ $sound -ge 10 ]; then
    printf 'frame:%d pts:0 pts_time:%d.%02d\n' $tick $(((sound - 10) / 100)) $(((sound - 10) % 100)) >&2
    echo "lavfi.astats.Overall.RMS_level=-20.0" >&2
  fi
done
echo "$pictures $sound" > "$work/ended-at"
cp "$work/canned.mov" "$movie"
)sh"))
        .toUtf8();
}

class BehindAtStop : public ::testing::TestWithParam<Pace>
{
};

TEST_P(BehindAtStop, TheEngineIsEndedOnceItsMovieHoldsWhatWasRecordedOrItMakesNoHeadway)
{
    const Pace &pace = GetParam();
    testsupport::application();
    QTemporaryDir work, folder;
    const QString canned = work.path() + QStringLiteral("/canned.mov");
    ASSERT_EQ(testsupport::runProcess(QStringLiteral("/usr/bin/ffmpeg"),
                                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                       QStringLiteral("-i"), QStringLiteral("testsrc2=size=320x240:rate=25:duration=0.5"),
                                       QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                       QStringLiteral("sine=duration=0.5"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                                       QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-f"), QStringLiteral("mov"), canned})
                  .exitCode,
              0);
    testsupport::PrivateMounts mounts;
    if (!mounts.replaceWithScript(QStringLiteral("/usr/bin/ffmpeg"), standIn(work.path(), pace), work.path()))
        GTEST_SKIP() << "stand-ins need the right to mount: " << mounts.why().toStdString();

    DNCaptureRun run;
    std::optional<DNCaptureRun::Ending> ending;
    QObject::connect(&run, &DNCaptureRun::ended, [&](const DNCaptureRun::Ending &e) { ending = e; });
    DNCapturePlan plan;
    plan.source = std::make_shared<DNTestCaptureSource>(QSize(320, 240), 25, true);
    plan.moviePath = DNRecordingFile::hiddenPathIn(folder.path(), QStringLiteral("behind"));
    const QString finalPath = folder.path() + QStringLiteral("/behind.mov");
    ASSERT_TRUE(run.start(plan, [&] { return finalPath; }));
    ASSERT_TRUE(capturetest::waitFor([&] { return run.recordedSeconds() >= 1.0 || ending; }));
    ASSERT_FALSE(ending) << ending->errors.toStdString();
    run.stop();
    const double recorded = run.recordedSeconds();
    QFile stopped(work.path() + QStringLiteral("/stopped"));
    ASSERT_TRUE(stopped.open(QIODevice::WriteOnly));
    stopped.close();
    const bool ended = capturetest::waitFor([&] { return ending.has_value(); });
    if (!ended && run.processID() > 0)
        // Waited for without end: the engine is ended here, so the test fails instead of hanging.
        ::kill(pid_t(run.processID()), SIGKILL);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(ending->movie.finished) << ending->movie.problem.toStdString();

    QFile endedAt(work.path() + QStringLiteral("/ended-at"));
    ASSERT_TRUE(endedAt.open(QIODevice::ReadOnly));
    const QList<QByteArray> came = endedAt.readAll().trimmed().split(' ');
    ASSERT_EQ(came.size(), 2);
    const double pictures = came.at(0).toInt() / 100.0, sound = came.at(1).toInt() / 100.0;
    SCOPED_TRACE(QStringLiteral("recorded %1 s; ended at %2 s of pictures, %3 s of sound")
                     .arg(recorded)
                     .arg(pictures)
                     .arg(sound)
                     .toStdString());
    // A picture short of Stop is there.
    const bool there = pictures + 0.04 >= recorded && sound >= recorded;
    EXPECT_EQ(there, pace.reachesStop);
}

INSTANTIATE_TEST_SUITE_P(CaptureStop, BehindAtStop, ::testing::ValuesIn(kPaces),
                         [](const ::testing::TestParamInfo<Pace> &info) { return std::string(info.param.name); });

} // namespace
