// Keeps the target buildable until its first source file arrives; delete it then.
