/*
 * The application object lives on the stack here, so it outlasts runApplication.
 */
#include <QApplication>

#include "shell/my_app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return runApplication(app);
}
