// Precompiled header: the Qt and standard headers nearly every file includes.
#pragma once
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QFile>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>
