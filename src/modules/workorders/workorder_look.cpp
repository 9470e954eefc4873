/*
 * Builds the widgets shared by the work-order screens: choice cards, the invite button, the step
 * indicator and the page that sets two cards under a question. The functions keep no state; they
 * return new widgets without a parent, and the caller places them in a layout, which then takes
 * ownership through Qt's parenting. choicePage does this for the cards it is given.
 */
#include "modules/workorders/workorder_look.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/file_picker.h"
#include "core/multipart_upload.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

namespace WorkOrderLook {

TapCard* choiceCard(const QString& objectName, const QString& title, const QString& description) {
    auto* card = new TapCard;
    card->setObjectName(objectName);
    card->setAccessibleName(title);
    card->setFixedSize(500, 140);
    // A plain QWidget subclass does not paint a style sheet background unless this attribute is
    // set.
    card->setAttribute(Qt::WA_StyledBackground);
    // The rule is bound to the object name so that the border stays off the labels inside the
    // card. The name must therefore be usable as a style sheet id, without spaces.
    card->setStyleSheet(u'#' + objectName + QStringLiteral(" { background: white; border: 1px solid black; }"));
    auto* column = new QVBoxLayout(card);
    // This stretch and the equal one at the end centre the texts vertically in the fixed height.
    column->addStretch(1);
    column->addWidget(new AppText(title, 16, Qt::black, Qt::AlignHCenter, QFont::Bold));
    auto* text = new AppText(description, 16, Qt::black, Qt::AlignHCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    column->addStretch(1);
    return card;
}

QPushButton* inviteButton(const QString& text) {
    auto* b = new BorderButton(text, nullptr, BorderButton::Look{.padY = 6});
    b->setObjectName(QStringLiteral("inviteButton"));
    return b;
}

// Marks step `current`, counted from 0, with a filled dot and a bold caption. A value outside 0 to
// 2 marks none.
QWidget* stepIndicator(int current) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("stepIndicator"));
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(60, 8, 60, 8);
    const QStringList captions{QStringLiteral("WO Type"), QStringLiteral("Items Details"), QStringLiteral("Review")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* dot = new QLabel;
        dot->setFixedSize(22, 22);
        // The radius is half of the 22 pixel side, which makes the square label a circle.
        dot->setStyleSheet(i == current ? QStringLiteral("background: black; border-radius: 11px;")
                                        : QStringLiteral("background: white; border: 1px solid black; "
                                                         "border-radius: 11px;"));
        // Dots take the even grid columns and lines the odd ones: three captions give dots in 0, 2
        // and 4 and lines in 1 and 3.
        grid->addWidget(dot, 0, i * 2, Qt::AlignCenter);
        auto* caption =
            new AppText(captions[i], 13, Qt::black, Qt::AlignHCenter, i == current ? QFont::Bold : QFont::Normal);
        grid->addWidget(caption, 1, i * 2, Qt::AlignCenter);
        // The last dot has no line after it. Only line columns stretch, so they share the spare
        // width.
        if (i + 1 < captions.size()) {
            auto* line = new QFrame;
            line->setFixedHeight(1);
            line->setStyleSheet(QStringLiteral("background: black; border: none;"));
            grid->addWidget(line, 0, i * 2 + 1);
            grid->setColumnStretch(i * 2 + 1, 1);
        }
    }
    return w;
}

void choicePage(PageScaffold& frame, const QString& question, TapCard* first, TapCard* second) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 16, 24, 24);
    column->setSpacing(14);
    column->addWidget(new AppText(QStringLiteral("REQUEST WORK ORDER"), 14, Qt::black, Qt::AlignHCenter, QFont::Bold));
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: black; border: none;"));
    column->addWidget(line);
    column->addWidget(new AppText(question, 16, Qt::black, Qt::AlignHCenter, QFont::Bold));
    column->addWidget(first, 0, Qt::AlignHCenter);
    column->addWidget(new AppText(QStringLiteral("OR"), 14, Qt::black, Qt::AlignHCenter, QFont::Bold));
    column->addWidget(second, 0, Qt::AlignHCenter);
    frame.standWithoutLoad();
    frame.addAboveBody(body);
    // The stretch goes in last so that spare height gathers below the second card.
    column->addStretch(1);
}

} // namespace WorkOrderLook
