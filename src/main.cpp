#include <QApplication>

#include "my_app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return runApplication(app);
}
