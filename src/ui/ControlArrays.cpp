/*
 * Instantiates the control array and both overloads of Form::AddArray (a list of indexes, or two
 * ints) for labels, text boxes and option buttons. The template bodies must be visible through
 * ui/Form.h at this point.
 */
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

}  // namespace plz::ui
