;; QLX 4.0 for AutoCAD2021: start-up module sample
(princ "\nQLX 4.0 loaded.")
(princ)
