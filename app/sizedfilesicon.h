#pragma once

#include <QIcon>
#include <QList>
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

// `icon` offering only those of its sizes that are among `sizes`, each drawn by `icon` itself:
// what `icon` has read or drawn for a size serves both.
QIcon IconInSizes(const QIcon& icon, const QList<int>& sizes);
