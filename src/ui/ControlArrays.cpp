#include "ui/Form.h"

namespace plz::ui {

template class ControlArray<Label>;
template ControlArray<Label>& Form::AddArray<Label>(std::string, std::initializer_list<int>);
template ControlArray<Label>& Form::AddArray<Label>(std::string, int, int);
template class ControlArray<TextBox>;
template ControlArray<TextBox>& Form::AddArray<TextBox>(std::string, std::initializer_list<int>);
template ControlArray<TextBox>& Form::AddArray<TextBox>(std::string, int, int);
template class ControlArray<OptionButton>;
template ControlArray<OptionButton>& Form::AddArray<OptionButton>(std::string, std::initializer_list<int>);
template ControlArray<OptionButton>& Form::AddArray<OptionButton>(std::string, int, int);
template class ControlArray<CheckBox>;
template ControlArray<CheckBox>& Form::AddArray<CheckBox>(std::string, std::initializer_list<int>);
template ControlArray<CheckBox>& Form::AddArray<CheckBox>(std::string, int, int);
template class ControlArray<ListBox>;
template ControlArray<ListBox>& Form::AddArray<ListBox>(std::string, std::initializer_list<int>);
template ControlArray<ListBox>& Form::AddArray<ListBox>(std::string, int, int);
template class ControlArray<ComboBox>;
template ControlArray<ComboBox>& Form::AddArray<ComboBox>(std::string, std::initializer_list<int>);
template ControlArray<ComboBox>& Form::AddArray<ComboBox>(std::string, int, int);
template class ControlArray<Frame>;
template ControlArray<Frame>& Form::AddArray<Frame>(std::string, std::initializer_list<int>);
template ControlArray<Frame>& Form::AddArray<Frame>(std::string, int, int);
template class ControlArray<Image>;
template ControlArray<Image>& Form::AddArray<Image>(std::string, std::initializer_list<int>);
template ControlArray<Image>& Form::AddArray<Image>(std::string, int, int);
template class ControlArray<Shape>;
template ControlArray<Shape>& Form::AddArray<Shape>(std::string, std::initializer_list<int>);
template ControlArray<Shape>& Form::AddArray<Shape>(std::string, int, int);
template class ControlArray<CommandButton>;
template ControlArray<CommandButton>& Form::AddArray<CommandButton>(std::string, std::initializer_list<int>);
template ControlArray<CommandButton>& Form::AddArray<CommandButton>(std::string, int, int);
template class ControlArray<UpDown>;
template ControlArray<UpDown>& Form::AddArray<UpDown>(std::string, std::initializer_list<int>);
template ControlArray<UpDown>& Form::AddArray<UpDown>(std::string, int, int);
template class ControlArray<PictureBox>;
template ControlArray<PictureBox>& Form::AddArray<PictureBox>(std::string, std::initializer_list<int>);
template ControlArray<PictureBox>& Form::AddArray<PictureBox>(std::string, int, int);

}  // namespace plz::ui
