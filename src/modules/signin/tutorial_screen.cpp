/*
 * Builds the sign-in page: a login form in a fixed column on the left and an auto-playing carousel
 * on the right. The slides come from a constant table, and makeSlide turns each entry into a
 * widget with a picture, a header and three lines of text. All of it is assembled in the
 * constructor, and the carousel then runs on its own timing.
 */
#include "modules/signin/tutorial_screen.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "core/logging.h"
#include "core/timing.h"
#include "modules/signin/login_screen.h"
#include "ui/look/app_text.h"
#include "ui/widgets/carousel.h"

namespace {

// A slide's picture: 400 high with rounded corners, covering its box; a box narrower than the picture's shape
// shows its middle.
class SlidePicture final : public QWidget {
public:
    // The picture is loaded once here and scaled anew at each paint, so it follows changes of
    // width without being read again.
    explicit SlidePicture(const QString& path)
        : m_pixmap(path) {
        setFixedHeight(400);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // A picture that couldn't be loaded leaves its box blank but still 400 high, so the texts
        // below keep their place.
        if (m_pixmap.isNull())
            return;
        QSizeF size = m_pixmap.size();
        // Scales by the larger of the two ratios so that no gap is left. An 800 by 600 picture in
        // a box 300 by 400 becomes about 533 by 400.
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatioByExpanding);
        // Centring may give a negative offset: in that example x is about -117, so equal parts are
        // cut off left and right.
        const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        // The rounding is applied to the part inside the box. Rounding the whole target would put
        // the corners outside the visible area whenever the picture overflows.
        clip.addRoundedRect(target.intersected(QRectF(rect())), 5, 5);
        p.setClipPath(clip);
        p.drawPixmap(target, m_pixmap, QRectF(m_pixmap.rect()));
    }

private:
    QPixmap m_pixmap;
};

// Returns a widget without a parent for the carousel to take. Equal stretches above and below hold
// the block in the middle of the slide's height.
QWidget* makeSlide(const TutorialScreen::Slide& s) {
    auto* slide = new QWidget;
    slide->setObjectName(QStringLiteral("slide") + s.id);
    auto* column = new QVBoxLayout(slide);
    column->setContentsMargins(50, 0, 50, 0);
    column->setSpacing(6);
    column->addStretch(1);
    column->addWidget(new SlidePicture(s.image));
    column->addSpacing(10);
    auto* header = new AppText(s.header, 16, Qt::black, Qt::AlignHCenter, QFont::Bold);
    header->setObjectName(QStringLiteral("slideHeader"));
    column->addWidget(header);
    // Each of the three lines gets a widget, even if its text is empty.
    for (const QString& sub : {s.subheader1, s.subheader2, s.subheader3})
        column->addWidget(new AppText(sub, 16, Qt::black, Qt::AlignHCenter));
    column->addStretch(1);
    return slide;
}

} // namespace

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid. Entries are filled by position (id, picture, header, three lines), so a new field
// in Slide must be matched here. The order is that of the carousel, and the id becomes part of the
// slide's object name, so it should be unique.
const QList<TutorialScreen::Slide>& TutorialScreen::myDictionary() {
    static const QList<Slide> slides{
        {QStringLiteral("1"), QStringLiteral(":/images/tutorials/construction_1.png"),
         QStringLiteral("CONSTRUCTION PROGRESS"), QStringLiteral("Central Database for Drawings"),
         QStringLiteral("Quality Checks"), QStringLiteral("Raw Material Consumption")},
        {QStringLiteral("2"), QStringLiteral(":/images/tutorials/construction_2.png"),
         QStringLiteral("GOVERNMENT COMPLIANCE'S"), QStringLiteral("Compliance Tracking"),
         QStringLiteral("Pre-Defined Necessary Compliances"), QStringLiteral("Premium Calculations")},
        {QStringLiteral("3"), QStringLiteral(":/images/tutorials/construction_3.png"),
         QStringLiteral("GOVERNMENT COMPLIANCE'S"), QStringLiteral("Issue Digital Purchase Orders"),
         QStringLiteral("Auto Account Reconciliation"), QStringLiteral("Vendor Application")},
        {QStringLiteral("4"), QStringLiteral(":/images/tutorials/construction_4.png"),
         QStringLiteral("SALES MANAGEMENT"), QStringLiteral("Sale Booking Form"),
         QStringLiteral("Digital Payment Structure"), QStringLiteral("Digital Agreement & Allotment.")},
        {QStringLiteral("5"), QStringLiteral(":/images/tutorials/construction_5.png"),
         QStringLiteral("CONTRACTOR MANAGEMENT"), QStringLiteral("Issue Digital Work Orders"),
         QStringLiteral("Project Estimation"), QStringLiteral("Account Reconciliation.")},
        {QStringLiteral("6"), QStringLiteral(":/images/tutorials/construction_6.png"),
         QStringLiteral("ACCOUNTING MANAGEMENT"), QStringLiteral("Payment Reconciliations"),
         QStringLiteral("Real-Time Cost of Project"), QStringLiteral("Bank Integration")},
    };
    return slides;
}

TutorialScreen::TutorialScreen(QWidget* parent)
    : Screen(parent)
    , m_carousel(new Carousel) {
    setObjectName(QStringLiteral("tutorialScreen"));
    setAccessibleName(QStringLiteral("Tutorial"));
    // A style sheet background isn't painted on a custom QWidget subclass without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // The selector matches the object name set above, which keeps the white background from
    // cascading into the form and the slides. Renaming the object would drop the background.
    setStyleSheet(QStringLiteral("#tutorialScreen { background: white; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* left = new QWidget;
    left->setFixedWidth(600);
    auto* leftColumn = new QVBoxLayout(left);
    // The side margins leave the form 460 of the column's 600.
    leftColumn->setContentsMargins(70, 0, 70, 0);
    leftColumn->addWidget(new LoginScreen);
    row->addWidget(left);

    auto* right = new QVBoxLayout;
    right->addStretch(1);
    m_carousel->setObjectName(QStringLiteral("carousel"));
    // A slide's picture alone takes 400 of this height, so at most 200 remain for its texts and
    // gaps.
    m_carousel->setFixedHeight(600);
    m_carousel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_carousel->setViewportFraction(0.8);
    for (const Slide& s : myDictionary())
        m_carousel->addSlide(makeSlide(s));
    m_carousel->setAutoPlay(Timing::scaled(Timing::carouselSlideMs), Timing::scaled(Timing::carouselMoveMs));
    right->addWidget(m_carousel);
    right->addStretch(1);
    // The left column has a fixed width, so the stretch factor gives the carousel all the width
    // that is left.
    row->addLayout(right, 1);
    Startup::readyWhenPainted(this);
}
