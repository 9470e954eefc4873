#pragma once

#include "ui/navigation/screen.h"

class AppText;
class NetworkHandler;
class QVBoxLayout;

// The signed-in user's stored details, with logout and account deletion.
class MyProfileView final : public Screen {
    Q_OBJECT
public:
    explicit MyProfileView(QWidget* parent = nullptr);

    void fetchMyProfile();
    void logout();
    void submitDeleteAccount();

protected:
    void initState() override;

private:
    QVBoxLayout* m_pictureSlot;
    AppText* m_name;
    AppText* m_designation;
    AppText* m_profile;
    AppText* m_companyName;
    AppText* m_mobileNo;
};

// The user's picture: the default asset (at most 150 x 150) when the name is empty, otherwise a circle of
// radius 40 with the picture from the service; a picture that fails to load leaves the circle empty.
QWidget* makeProfilePicture(NetworkHandler& network, const QString& pictureName, QWidget* parent = nullptr);
