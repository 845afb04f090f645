# ./check screenshots: every test that draws a picture, and the README's strip from the gallery's.

build release ON
pictures=build/release/screenshots
rm -rf $pictures
TESSEL_PICTURES=1 ctest --test-dir build/release --parallel "$jobs" --output-on-failure >/dev/null
montage $pictures/gallery/*.png -tile x1 -geometry 324x576+4+0 -background white -quality 88 docs/screens.jpg
echo "$(find $pictures -name '*.png' | wc -l) pictures are in $pictures, and the strip in docs/screens.jpg"
