/*
 * Builds the profile page and fills it from the values kept in preferences; of what it shows, the
 * picture alone is loaded through the network handler. The constructor lays out empty value labels
 * and an empty slot for the picture, and initState then calls fetchMyProfile to fill both. That
 * method may run again at any time to show newer values, because it replaces the texts and the
 * picture rather than adding to them. The two buttons ask for confirmation first and pass the real
 * work to Session.
 */
#include "shell/profile/my_profile_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/app_services.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "core/service_config.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/session.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/layouts.h"
#include "ui/look/theme.h"
#include "ui/navigation/message_alert.h"
#include "ui/widgets/network_image.h"

namespace {

// The light grey disc behind a loaded picture, and what stays visible when the picture is hidden
// after a failure.
class Circle final : public QWidget {
public:
    explicit Circle(QWidget* parent)
        : QWidget(parent) {
        // The fixed size takes effect at once, so makeProfilePicture can take the image's geometry
        // and mask from rect() before any layout has run.
        setFixedSize(80, 80);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 235, 235));
        p.drawEllipse(rect());
    }
};

QPushButton* barButton(const QString& text, const QString& name, std::function<void()> action) {
    auto* b = new SimpleButton(text, std::move(action));
    b->setObjectName(name);
    b->setFont(Theme::font(17, QFont::Bold));
    b->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; }"));
    return b;
}

} // namespace

// Both kinds of picture carry the same object name, and the "asset" property tells them apart:
// true for the built-in icon, false for one from the service.
QWidget* makeProfilePicture(NetworkHandler& network, const QString& pictureName, QWidget* parent) {
    if (pictureName.isEmpty()) {
        auto* label = new QLabel(parent);
        label->setObjectName(QStringLiteral("profilePicture"));
        label->setProperty("asset", true);
        label->setAlignment(Qt::AlignCenter);
        // Fits the icon into the square without distorting it: 300 x 200 becomes 150 x 100.
        label->setPixmap(QPixmap(QStringLiteral(":/images/profile-icon.png"))
                             .scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return label;
    }
    auto* circle = new Circle(parent);
    circle->setObjectName(QStringLiteral("profilePicture"));
    circle->setProperty("asset", false);
    auto* image = new NetworkImage(circle);
    image->setGeometry(circle->rect());
    // The image widget is a square of 80 x 80; the mask cuts its corners off so that it covers
    // just the disc.
    image->setMask(QRegion(circle->rect(), QRegion::Ellipse));
    // Connected before load, so a failure reported while loading starts is caught as well. Any
    // state other than Failed shows the image again.
    QObject::connect(image, &NetworkImage::stateChanged, image,
                     [image](NetworkImage::State s) { image->setVisible(s != NetworkImage::State::Failed); });
    image->load(network, ServiceConfig::mediaUrl(QStringLiteral("userfiles"), pictureName));
    return circle;
}

MyProfileView::MyProfileView(QWidget* parent)
    : Screen(parent) {
    setObjectName(QStringLiteral("myProfileView"));
    // A plain QWidget subclass paints a style sheet background only with this attribute. The sheet
    // is bound to the object name so that the children don't take it over.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#myProfileView { background: white; }"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* bar = new AppBar(QStringLiteral("MY PROFILE"), false, this);
    bar->setBackVisible(false);
    outer->addWidget(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the body grow to the width of the viewport, which gives the stretches beside the column
    // room to centre it.
    scroll->setWidgetResizable(true);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("profileBody"));
    body->setStyleSheet(QStringLiteral("#profileBody { background: white; }"));
    auto* centre = new QHBoxLayout(body);
    // With the fixed column the body needs at least 80 + 300 + 80 = 460 pixels; in a narrower
    // window the area scrolls sideways.
    centre->setContentsMargins(80, 24, 80, 24);
    auto* column = new QWidget(body);
    column->setFixedWidth(300);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    // A layout of its own keeps the picture's place at the top of the column while fetchMyProfile
    // swaps the widget inside.
    m_pictureSlot = new QVBoxLayout;
    columnLayout->addLayout(m_pictureSlot);
    // Adds a bold heading with an empty value under it and returns the value, which fetchMyProfile
    // fills later.
    auto addValue = [&](const QString& label, const QString& name) {
        columnLayout->addSpacing(25);
        columnLayout->addWidget(new AppText(label, 16, Qt::black, Qt::AlignLeft, QFont::Bold));
        auto* value = new AppText(QString(), 16);
        value->setObjectName(name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        columnLayout->addWidget(value);
        return value;
    };
    m_name = addValue(QStringLiteral("NAME"), QStringLiteral("nameValue"));
    m_designation = addValue(QStringLiteral("DESIGNATION"), QStringLiteral("designationValue"));
    m_profile = addValue(QStringLiteral("PROFILE"), QStringLiteral("profileValue"));
    m_companyName = addValue(QStringLiteral("COMPANY NAME"), QStringLiteral("companyNameValue"));
    m_mobileNo = addValue(QStringLiteral("MOBILE NUMBER"), QStringLiteral("mobileNumberValue"));
    columnLayout->addStretch(1);
    centre->addStretch(1);
    centre->addWidget(column, 0, Qt::AlignTop);
    centre->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(5);
    buttons->addWidget(barButton(QStringLiteral("DELETE ACCOUNT"), QStringLiteral("deleteAccountButton"), [this] {
        showConfirmAlert(this,
                         QStringLiteral("Are you sure, you want to delete the account?\n(Recommend to delete only "
                                        "after the management's approval.)"),
                         [this] { submitDeleteAccount(); });
    }));
    buttons->addWidget(barButton(QStringLiteral("LOGOUT"), QStringLiteral("logoutButton"), [this] {
        showConfirmAlert(this, QStringLiteral("Are you sure, you want to logout?."), [this] { logout(); });
    }));
    outer->addLayout(buttons);
    Startup::readyWhenPainted(this);
}

void MyProfileView::initState() {
    fetchMyProfile();
}

// Reads preferences only and asks the service for no details, so the texts are as recent as the
// last values stored there.
void MyProfileView::fetchMyProfile() {
    const Preferences& prefs = services().preferences;
    m_mobileNo->setFullText(prefs.stringOr(PrefKey::mobileNo));
    m_name->setFullText(prefs.stringOr(PrefKey::userName));
    m_companyName->setFullText(prefs.stringOr(PrefKey::companyName));
    m_designation->setFullText(prefs.stringOr(PrefKey::desingnation));
    m_profile->setFullText(prefs.stringOr(PrefKey::userProfile));
    // Without this a second call would put another picture under the first. The widget is made
    // anew because the icon and the circle are different kinds of widget.
    clearLayout(m_pictureSlot);
    m_pictureSlot->addWidget(makeProfilePicture(services().network, prefs.stringOr(PrefKey::profileImg), this), 0,
                             Qt::AlignHCenter);
}

void MyProfileView::logout() {
    Session::logout(this);
}

// Acts at once, as logout does: the question is asked in the button's handler, so any other caller
// has to ask it first.
void MyProfileView::submitDeleteAccount() {
    Session::submitDeleteAccount(this);
}
