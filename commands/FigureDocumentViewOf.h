#pragma once
// A figure document as the shared blocks see it (commands/FigureDocumentBlocks.h), made from any document kind
// that names its parts alike: the settings block, the lists (in the document itself or in a part of it) and, as
// Document::kProtectionShort, the short where the kind keeps its protection flags.
#include "commands/FigureDocumentBlocks.h"

template <typename Document, typename Lists>
FigureDocumentView FigureDocumentViewOf(Document& document, Lists& lists) {
  return {document.settings.shorts, document.settings.flags, document.settings.reals, Document::kProtectionShort,
          document.parameters,      document.macroVariables, document.mapOnto,        document.protection,
          document.history,         lists.texts,             lists.traces,            lists.measureTexts,
          lists.functions,          lists.pictures,          document.hasNotebook,    document.notebook};
}
