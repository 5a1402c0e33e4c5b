# What the sound scripts share: a scratch folder, arithmetic and meters.

set -euo pipefail
export LC_ALL=C
export SOX_OPTS="-R -V1 --single-threaded" # the same noise on every run; errors only; the build does the sharing out

readonly rate=44100
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

calc() { awk "BEGIN { printf \"%.10g\", ($1) }"; }

# meter FIGURE FILE [EFFECT...]: one figure of sox's statistics, over both channels.
meter() {
    sox "$2" -n "${@:3}" stats 2>&1 | awk -v figure="$1" '
        index($0, figure) == 1 { $0 = substr($0, length(figure) + 1); print ($1 == "-inf" ? -200 : $1) }'
}

# Weights a signal roughly as the ear does. The 6 dB of headroom are given back by the meters below.
readonly ear=(gain -6 highpass 60 treble 4 1500 0.7q)

# Each takes FILE [EFFECT...] and gives dB below full scale.
peak() { meter "Pk lev dB" "$@"; }
average_loudness() { calc "$(meter "RMS lev dB" "$@" "${ear[@]}") + 6"; }
# Of the loudest 50 ms. The meter ignores its first quarter of a second, hence the padding.
top_loudness() { calc "$(meter "RMS Pk dB" "$@" "${ear[@]}" pad 0.3 0.1) + 6"; }
