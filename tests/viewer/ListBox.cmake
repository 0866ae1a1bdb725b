# Tests of myListBox, its model and its rules.
