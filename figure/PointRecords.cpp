/*
 * Fills chosen fields of a point slot's two records, storing the arguments unchecked and leaving
 * the remaining fields alone.
 */
#include "figure/PointRecords.h"

void InitPointDefinition(PointDefinition& def, short group, short r0, short r1, short r2, short r3) {
  def.group = group;
  def.references[0] = r0;
  def.references[1] = r1;
  def.references[2] = r2;
  def.references[3] = r3;
}

void InitPointLabelRecord(PointLabelRecord& rec, short code, unsigned char shown, short marker) {
  rec.code = code;
  rec.shown = shown;
  rec.marker = marker;
}
