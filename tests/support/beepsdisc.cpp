#include "support/beepsdisc.h"

#include "support/paths.h"
#include "support/process.h"

namespace testsupport {
namespace {
// Sourced with the fixtures' scripts: STANDARD DEST then SECONDS/BEHIND/LATE/KBITS for each title.
constexpr const char *kAuthoring = R"(set -euo pipefail
fixtures=$1 std=$2 dest=$3
shift 3
source "$fixtures/dvd-authoring.sh"
source "$fixtures/sets/beeps.sh"
work=$dest/work specs=() shifts=() sets=() n=0
for item in "$@"; do
  n=$((n + 1))
  specs+=("$n:${item%%/*}")
  shifts+=("${item#*/}")
  sets+=("  <pgc><vob file=\"$work/t$n.mpg\" chapters=\"0\"/></pgc>")
done
behind_title() {
  local behind late kbits
  IFS=/ read -r behind late kbits <<< "${shifts[$2 - 1]}"
  local beeps_ac3_rate=${kbits}k
  if [ "$behind" != 0 ]; then
    beeps_sound_late=$behind beeps_sound_behind=$behind beeps_title "$@"
  elif [ "$late" != 0 ]; then
    beeps_sound_late=$late beeps_title "$@"
  else
    beeps_title "$@"
  fi
}
author_titles_with behind_title "$std" "$work" "test's disc" "${specs[@]}"
beeps_xml "$std" "" "${sets[@]}" > "$work/dvd.xml"
author_disc_xml "$std" "$dest" "$work"
rm -rf "$work"
)";
} // namespace

QString authorBeepsDisc(const QString &folder, const QString &standard, const std::vector<BeepsTitle> &titles)
{
    QStringList arguments{QStringLiteral("-c"), QString::fromLatin1(kAuthoring), QStringLiteral("author"),
                          sourceDir() + QStringLiteral("/tests/fixtures"), standard, folder};
    for (const BeepsTitle &title : titles)
        arguments << QStringLiteral("%1/%2/%3/%4").arg(title.seconds).arg(title.soundBehind).arg(title.soundLate).arg(title.ac3Kbits);
    const ProcessResult authored = runProcess(QStringLiteral("bash"), arguments);
    if (authored.finished && authored.exitCode == 0)
        return {};
    const QString said = QString::fromUtf8(authored.output).trimmed();
    return said.isEmpty() ? QStringLiteral("bash ended with %1").arg(authored.exitCode) : said;
}
} // namespace testsupport
