#pragma once
// The definition picture of the girder's inputs (the plate with its stiffeners carried by the
// girder, spans and spacings named as the boxes name them), shown over the window on request,
// and the small picture of the button that shows it.

#include <QIcon>
#include <QPixmap>

namespace durva {

inline constexpr int kDefinitionPictureWidth = 323;
inline constexpr int kDefinitionPictureHeight = 428;

QPixmap definitionPicture();
QIcon definitionButtonIcon();

}  // namespace durva
