#pragma once

// The inputs as the engineer entered them: a typed record per input window, named by what each
// box holds. The application owns the book; an input window registers as its page's painter,
// gives its boxes as the record and shows a record in its boxes. The project file, the print
// and the design gather read and write the records, never a window's controls.
namespace plz::core {

struct ReferenceInputs;
struct PlatingInputs;
struct PlatingLoadInputs;
struct FeedWaterInputs;
struct CondensateInputs;
struct PlantParamInputs;
struct LayoutInputs;
struct QualityInputs;
struct RegenInputs;
struct ResinInputs;
struct PolishInputs;
struct ExistingPlantInputs;

// The window of a page, as the page meets it.
template <class Record>
class InputPainter {
 public:
  // Whether the window is loaded (never loads it).
  virtual bool Loaded() const = 0;
  // The boxes as the record; an unloaded window is loaded first, as touching a box does.
  virtual Record Read() = 0;
  // Loads the window when it is not loaded and shows the record in its boxes, setting them as
  // the engineer would, so their events run.
  virtual void Put(const Record& record) = 0;
  // The record as the working snapshot of the last calculation holds it (the one held in
  // memory, else the file), without touching the window; the empty record when there is none.
  virtual Record Held() const = 0;

 protected:
  ~InputPainter() = default;
};

// One input window's record. While no window paints the page (a window not part of the
// program) it reads as the empty record and takes nothing.
template <class Record>
class InputPage {
 public:
  InputPage() = default;
  InputPage(const InputPage&) = delete;
  InputPage& operator=(const InputPage&) = delete;

  Record Get() const { return painter_ == nullptr ? Record{} : painter_->Read(); }
  Record Held() const { return painter_ == nullptr ? Record{} : painter_->Held(); }
  void Put(const Record& record) {
    if (painter_ != nullptr) painter_->Put(record);
  }
  bool Painted() const { return painter_ != nullptr; }
  // Whether a window paints the page and is loaded (never loads it).
  bool WindowLoaded() const { return painter_ != nullptr && painter_->Loaded(); }

  void Paint(InputPainter<Record>& painter) { painter_ = &painter; }
  void Unpaint(const InputPainter<Record>& painter) {
    if (painter_ == &painter) painter_ = nullptr;
  }

 private:
  InputPainter<Record>* painter_ = nullptr;
};

// The records are declared in src/core/inputs, one header each.
struct InputBook {
  InputPage<ReferenceInputs> Reference;
  InputPage<PlatingInputs> Plating;
  InputPage<PlatingLoadInputs> PlatingLoad;
  InputPage<FeedWaterInputs> FeedWater;
  InputPage<CondensateInputs> Condensate;
  InputPage<PlantParamInputs> PlantParam;
  InputPage<LayoutInputs> Layout;
  InputPage<QualityInputs> Quality;
  InputPage<RegenInputs> Regen;
  InputPage<ResinInputs> Resin;
  InputPage<PolishInputs> Polish;
  InputPage<ExistingPlantInputs> ExistingPlant;
};

}  // namespace plz::core
