#pragma once

#include <QIcon>
#include <QString>
#include <vector>

// One picture file for each square size of an icon.
struct SizedFile {
    int size = 0;
    QString path;
};

// An icon drawn from one file per size, each file read only when a size it serves is first
// asked for. (QIcon::addFile decodes every file as it is added, even with its size given.)
QIcon IconFromSizedFiles(std::vector<SizedFile> files);
