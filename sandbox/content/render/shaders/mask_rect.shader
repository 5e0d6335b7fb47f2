<shader vertex_shader="position.vert" fregment_shader="hole_rect.frag">
  <attributes>
    <attribute size="4" type="AIT_FLOAT" name="a_position"/>
  </attributes>
</shader>
