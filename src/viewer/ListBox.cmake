# myListBox, its model and its painting and ordering rules.
