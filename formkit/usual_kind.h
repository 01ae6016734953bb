#pragma once

// The kind a component of exactly class T has unless said otherwise, so that
// form.add<QLineEdit>("Iniciais", page) needs no kind. Classes used for more
// than one kind (a QTabWidget, a plain QWidget) have none and always take
// their kind explicitly, as does any component of an unusual kind. Exact
// classes only: an ImageView is a QLabel underneath, yet its kind is Image.

#include "component.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace formkit {

class ColorButton;
class DirectoryEdit;
class Frame;
class ImageView;
class RadioGroup;
class RichMemo;
class Shape;
class SpeedButton;
class StaticText;
class StringGrid;
class TabSheet;
class UpDown;

// clang-format off
template<class T> inline constexpr std::optional<Kind> usualKind = std::nullopt;
template<> inline constexpr std::optional<Kind> usualKind<QLineEdit> = Kind::Edit;
template<> inline constexpr std::optional<Kind> usualKind<DirectoryEdit> = Kind::DirectoryEdit;
template<> inline constexpr std::optional<Kind> usualKind<ColorButton> = Kind::ColorButton;
template<> inline constexpr std::optional<Kind> usualKind<RadioGroup> = Kind::RadioGroup;
template<> inline constexpr std::optional<Kind> usualKind<QRadioButton> = Kind::RadioButton;
template<> inline constexpr std::optional<Kind> usualKind<QCheckBox> = Kind::CheckBox;
template<> inline constexpr std::optional<Kind> usualKind<SpeedButton> = Kind::SpeedButton;
template<> inline constexpr std::optional<Kind> usualKind<UpDown> = Kind::UpDown;
template<> inline constexpr std::optional<Kind> usualKind<QSpinBox> = Kind::SpinEdit;
template<> inline constexpr std::optional<Kind> usualKind<QDoubleSpinBox> = Kind::FloatSpinEdit;
template<> inline constexpr std::optional<Kind> usualKind<QComboBox> = Kind::ComboBox;
template<> inline constexpr std::optional<Kind> usualKind<QPlainTextEdit> = Kind::Memo;
template<> inline constexpr std::optional<Kind> usualKind<StringGrid> = Kind::StringGrid;
template<> inline constexpr std::optional<Kind> usualKind<RichMemo> = Kind::RichMemo;
template<> inline constexpr std::optional<Kind> usualKind<Shape> = Kind::Shape;
template<> inline constexpr std::optional<Kind> usualKind<QLabel> = Kind::Label;
template<> inline constexpr std::optional<Kind> usualKind<StaticText> = Kind::StaticText;
template<> inline constexpr std::optional<Kind> usualKind<QPushButton> = Kind::Button;
template<> inline constexpr std::optional<Kind> usualKind<QGroupBox> = Kind::GroupBox;
template<> inline constexpr std::optional<Kind> usualKind<TabSheet> = Kind::TabSheet;
template<> inline constexpr std::optional<Kind> usualKind<QFrame> = Kind::Panel;
template<> inline constexpr std::optional<Kind> usualKind<ImageView> = Kind::Image;
template<> inline constexpr std::optional<Kind> usualKind<QTimer> = Kind::Timer;
template<> inline constexpr std::optional<Kind> usualKind<Frame> = Kind::Frame;

template<class T> concept HasUsualKind = usualKind<T>.has_value();
// clang-format on

} // namespace formkit
