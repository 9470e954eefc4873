#pragma once
#include <QtCore>
#include <QtGui>
#include <QtNetwork>
#include <QtWidgets>
#include <functional>
#include <memory>
#include <optional>
