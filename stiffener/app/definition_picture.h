#pragma once
// The definition picture of the two end conditions (a sniped stiffener above a continuous one,
// each as a plate with a stiffener spanning between two girders), and the small picture of the
// buttons that show it.

#include <QIcon>
#include <QPixmap>

namespace tavro {

inline constexpr int kDefinitionPictureWidth = 300;
inline constexpr int kDefinitionPictureHeight = 250;

QPixmap definitionPicture();
QIcon definitionButtonIcon();

}  // namespace tavro
