#!/usr/bin/env bash
# Rebuilds every generated picture, animation and sample file, then checks them.
# Run from anywhere: tools/assets/regenerate.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
bin="$(mktemp -d)"
trap 'rm -rf "$bin"' EXIT
export QT_QPA_PLATFORM=offscreen

g++ -std=c++20 -fPIC -O1 "$here/make_images.cpp" -o "$bin/make_images" $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
g++ -std=c++20 -fPIC -O1 "$here/make_dpr_media.cpp" -o "$bin/make_dpr_media" $(pkg-config --cflags --libs Qt6Gui)
g++ -std=c++20 -fPIC -O1 "$here/make_report_media.cpp" -o "$bin/make_report_media" $(pkg-config --cflags --libs Qt6Gui)
g++ -std=c++20 -fPIC -O1 "$here/make_purchase_order_pdf.cpp" -o "$bin/make_purchase_order_pdf" \
    $(pkg-config --cflags --libs Qt6Gui)
g++ -std=c++20 -fPIC -O1 "$here/check_animation.cpp" -o "$bin/check_animation" $(pkg-config --cflags --libs rlottie Qt6Gui)
g++ -std=c++20 -fPIC -O1 "$here/check_pdf.cpp" -o "$bin/check_pdf" $(pkg-config --cflags --libs Qt6Gui) \
    -I/usr/include/x86_64-linux-gnu/qt6/QtPdf -lQt6Pdf

"$bin/make_images" "$root"
"$bin/make_dpr_media" "$root"
"$bin/make_report_media" "$root"
"$bin/make_purchase_order_pdf" "$root"
python3 "$here/make_animations.py" "$root/assets/animation"
"$bin/check_animation" "$root"/assets/animation/*.json
"$bin/check_pdf" "$root/tools/sample_service/media/images/drawing/sample_drawing.pdf" "$bin/"
"$bin/check_pdf" "$root/tools/sample_service/media/images/po-preview/po_preview_sample.pdf" "$bin/"

g++ -std=c++20 -fPIC -O1 "$here/make_work_order_pdf.cpp" -o "$bin/make_work_order_pdf" $(pkg-config --cflags --libs Qt6Gui)
"$bin/make_work_order_pdf" "$root"
g++ -std=c++20 -fPIC -O1 "$here/make_approval_previews.cpp" -o "$bin/make_approval_previews" $(pkg-config --cflags --libs Qt6Gui)
"$bin/make_approval_previews" "$root"
g++ -std=c++20 -fPIC -O1 "$here/make_sales_media.cpp" -o "$bin/make_sales_media" $(pkg-config --cflags --libs Qt6Gui)
"$bin/make_sales_media" "$root"
g++ -std=c++20 -fPIC -O1 "$here/make_finishing_media.cpp" -o "$bin/make_finishing_media" $(pkg-config --cflags --libs Qt6Gui)
"$bin/make_finishing_media" "$root"
"$bin/check_pdf" "$root/tools/sample_service/media/images/finishing-document/measurement-sheet.pdf" "$bin/"
