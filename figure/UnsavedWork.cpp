/*
 * An unmodified figure never needs saving; a modified one does once any count is positive.
 */
#include "figure/UnsavedWork.h"

bool FigureNeedsSaving(bool modified, const FigureContent& content) {
  if (!modified) return false;
  return content.steps > 0 || content.texts > 0 || content.measureTexts > 0 || content.userFunctions > 0 ||
         content.fills > 0 || content.pictures > 0;
}
