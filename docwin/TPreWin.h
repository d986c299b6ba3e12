#pragma once
// The picture layer of the drawing windows: the picture rectangle, three cached layer bitmaps with their
// up-to-date flags, the picture's clip polygon, the fifteen colour slots and the background picture (loaded from
// a .bmp file or pasted from the clipboard) drawn under everything.
#include "docwin/SettingsHeader.h"
#include "docwin/TFontWin.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/FileDialog.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

inline constexpr int kPictureLayerCount = 3;

struct ColorSlot {
  int16_t index = 19;        // palette index
  int32_t refreshKind = -1;  // what the owner redraws when the colour changes; -1 nothing
  StringId caption;          // the picker's caption string; none for the background's caption
};

class TPreWin : public CommandLayer<TPreWin, TFontWin> {
 public:
  TPreWin(Window* parent, const std::string& title);
  ~TPreWin() override;

  // Layers. Each is a bitmap of the picture size; what it holds is the concrete window's choice.
  // New bitmaps for layers 0 to `last` (at most 2), all out of date; the background painted into layer `last`;
  // a new clip polygon.
  void RebuildPictureBitmaps(int last, DeviceContext& dc);
  // Copies the layer (k >= 2 layer 2, k <= 0 layer 0) to the device at the picture origin.
  void BlitPictureLayer(int layer, DeviceContext& dc);
  // Only the part `area` of it, in the layer's pixels.
  void BlitPictureLayer(int layer, DeviceContext& dc, const DeviceRect& area);
  // Marks the layer out of date (k >= 2 layer 2); a negative layer does nothing.
  void InvalidateLayer(int layer);
  // Every layer out of date and the window to be repainted: for a setting that every layer may show (the fonts,
  // the number format).
  void RepaintAllLayers();
  // A font chosen for a slot shows at once in every layer that draws with it.
  bool ChooseSlotFont(int slot) override;
  bool LayerUpToDate(int layer) const { return upToDate_[LayerSlot(layer)]; }
  void SetLayerUpToDate(int layer) { upToDate_[LayerSlot(layer)] = true; }
  Bitmap* LayerBitmap(int layer) { return layers_[HeldIn(LayerSlot(layer))].get(); }
  // A layer whose paint draws nothing holds the same picture as the layer under it: while it shares that layer,
  // LayerBitmap and BlitPictureLayer give the lower layer's bitmap for it (nothing is copied), and its own bitmap
  // stays as it was. New bitmaps end the sharing.
  void ShareLayerBelow(int layer);
  void SeparateLayer(int layer) { heldIn_[LayerSlot(layer)] = LayerSlot(layer); }
  bool SharesLayerBelow(int layer) const { return HeldIn(LayerSlot(layer)) != LayerSlot(layer); }
  void SetBackgroundLayer(int layer) { backgroundLayer_ = layer; }
  // The paint of a picture of one layer: layer 0 made anew when the picture's size changed, redrawn by `draw`
  // when out of date, then shown on `dc`.
  void PaintSingleLayer(DeviceContext& dc, const std::function<void(DeviceContext& layer)>& draw);

  // Fills the picture with colour slot 0, reads the actual background colour back at (5, 5), and draws the
  // background picture at the top-left corner, uncut only as far as the picture reaches.
  virtual void PaintBackground(DeviceContext& dc);

  // Picture size and origin.
  int PictureWidth() const { return pictureWidth_; }
  int PictureHeight() const { return pictureHeight_; }
  DevicePoint PictureOrigin() const { return pictureOrigin_; }
  void SetPicture(int width, int height, DevicePoint origin);
  void FitPictureSizeToClient();
  bool UpdatePictureSize();  // fits, and true when the size changed
  const std::vector<DevicePoint>& ClipPolygon() const { return clip_; }

  // Background picture.
  // Loads the file named in BackgroundBitmapDialog(): 0, or 2 when it is missing, 11 when it is no picture (the
  // old picture stays then). A picture larger than the screen is kept after warning 20.
  virtual int16_t LoadBackgroundBitmap();
  // Takes the clipboard's picture; false when it has none.
  bool PasteBackgroundBitmap();
  virtual void RemoveBackgroundBitmap();
  const Bitmap* BackgroundBitmap() const { return background_.get(); }
  bool BackgroundFromFile() const { return backgroundFromFile_; }
  FileDialogData& BackgroundBitmapDialog() { return bitmapDialog_; }
  // The document path with its last dot and what follows replaced by "1.bmp"; false when there is no dot.
  static bool BackgroundBitmapFileName(std::string& out, const std::string& documentPath);

  // Colour slots (0 is the background) and the colour the background fill actually gave.
  ColorSlot& ColorSlotAt(int slot) { return colorSlots_[static_cast<size_t>(slot)]; }
  const ColorSlot& ColorSlotAt(int slot) const { return colorSlots_[static_cast<size_t>(slot)]; }
  std::array<int16_t, kColorSlotCount> ColorSlots() const;
  void SetColorSlotIndices(const std::array<int16_t, kColorSlotCount>& indices);
  ColorRef ActualBackgroundColor() const { return actualBackground_; }

  // Number format of measures.
  int16_t decimals = 5;
  int16_t fieldWidth = 7;

  // A pasted background picture is offered for saving beside the document.
  bool SaveDocument() override;
  static CommandTable<TPreWin> Commands();
  // A new client size: every layer is drawn again.
  void OnResize(ScreenSize size) override;

 protected:
  void SetupWindow() override;
  // The background changed: its layer goes out of date and the window repaints.
  void BackgroundChanged();

 private:
  static size_t LayerSlot(int layer) { return layer >= 2 ? 2 : (layer <= 0 ? 0 : 1); }
  // The slot whose bitmap holds the picture of the layer in `slot`.
  size_t HeldIn(size_t slot) const { return heldIn_[slot]; }
  void MakeClipPolygon();
  void TakeBackground(std::unique_ptr<Bitmap> picture, bool fromFile);
  void CmLoadBackgroundBitmap();
  void CmPasteBackgroundBitmap();
  void CmRemoveBackgroundBitmap();
  void CePasteBackgroundBitmap(CommandState& state) const;
  void CeRemoveBackgroundBitmap(CommandState& state) const;

  std::array<bool, kPictureLayerCount> upToDate_{};
  int pictureWidth_ = 11;
  int pictureHeight_ = 11;
  DevicePoint pictureOrigin_{};
  int backgroundLayer_ = 0;
  std::array<std::unique_ptr<Bitmap>, kPictureLayerCount> layers_;
  std::array<size_t, kPictureLayerCount> heldIn_{0, 1, 2};
  std::unique_ptr<Bitmap> background_;
  bool backgroundFromFile_ = false;
  std::vector<DevicePoint> clip_;
  std::array<ColorSlot, kColorSlotCount> colorSlots_{};
  ColorRef actualBackground_ = 0xFFFFFF;
  FileDialogData bitmapDialog_;
};
