#!/bin/sh
# Makes the run-time's default sounds and outline pictures under data/source, which are committed.
# Needs espeak-ng, sox, lame and ImageMagick (Debian: espeak-ng sox lame imagemagick); run it again
# only to change them.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
audio="$here/data/source/publish/content/media/default_audio"
tree="$here/data/source/tree"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$audio" "$tree"

# A sound: a short tone pair, then a spoken word, mono 22 kHz, 48 kbit/s MP3.
sound() { # name, first tone Hz, second tone Hz, words
  sox -n -r 22050 -c 1 "$work/a.wav" synth 0.12 sine "$2" gain -8 fade 0.01 0.12 0.04
  sox -n -r 22050 -c 1 "$work/b.wav" synth 0.16 sine "$3" gain -8 fade 0.01 0.16 0.06
  espeak-ng -v en -s 165 -w "$work/w.wav" "$4"
  sox "$work/w.wav" -r 22050 -c 1 "$work/w2.wav" gain -n -3
  sox "$work/a.wav" "$work/b.wav" "$work/w2.wav" "$work/all.wav"
  lame --quiet -m m -b 48 --noreplaygain "$work/all.wav" "$audio/$1.mp3"
}
sound ksv_caf 660 880 "Correct"
sound ksv_waf 440 330 "Not correct"
sound ksv_again 520 520 "Try again"

# Outline pictures, 16 by 16: a question mark, and a review folder closed and open.
convert -size 16x16 xc:none -fill '#FFE9A8' -stroke '#333333' -draw 'roundrectangle 1,1 14,14 3,3' \
  -fill '#333333' -stroke none -font DejaVu-Sans-Bold -pointsize 12 -gravity center -annotate +0+0 '?' \
  "$tree/question.gif"
convert -size 16x16 xc:none -fill '#C9E3F7' -stroke '#333333' -draw 'rectangle 1,4 14,13' \
  -draw 'rectangle 1,2 7,4' "$tree/remediation.gif"
convert -size 16x16 xc:none -fill '#C9E3F7' -stroke '#333333' -draw 'rectangle 1,4 14,13' \
  -draw 'rectangle 1,2 7,4' -fill '#E8F3FB' -draw 'polygon 3,7 15,7 13,13 1,13' "$tree/remediationopen.gif"
